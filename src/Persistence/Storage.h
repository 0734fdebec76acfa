#pragma once

#include "JsonCodec.h"
#include "Platform/Foundation/Defaults.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(storageLog)

// One defaults key holding a value as a JSON data blob. Every read decodes the stored
// blob anew and gives the default when nothing usable is stored: a missing key, a
// value that is not a blob, or a blob that does not decode as a whole.
//
// A write never destroys what it cannot read: before a stored value that does not
// decode is replaced, its raw bytes are copied to "<key>.unreadable" so the user's
// data stays recoverable. A value that cannot be written as JSON (a number that is not
// finite) leaves the stored value as it was.
template <typename T>
class Storage
{
public:
    Storage(QString key, T defaultValue)
        : m_key(std::move(key))
        , m_defaultValue(std::move(defaultValue))
    {}

    const QString &key() const { return m_key; }

    T wrappedValue() const { return decode(Defaults::standard().object(m_key)).value_or(m_defaultValue); }

    void setWrappedValue(const T &value) const
    {
        const auto bytes = JsonForm::write(JsonCodec<T>::encode(value));
        if (!bytes) {
            qCWarning(storageLog) << "not storing" << m_key << "because it cannot be written as JSON";
            return;
        }
        Defaults &defaults = Defaults::standard();
        const QVariant stored = defaults.object(m_key);
        if (stored.isValid() && !decode(stored)) {
            qCWarning(storageLog) << "keeping the unreadable value of" << m_key << "as" << unreadableKey();
            defaults.setObject(unreadableKey(), stored);
        }
        defaults.setObject(m_key, *bytes);
    }

    QString unreadableKey() const { return m_key + QStringLiteral(".unreadable"); }

private:
    static std::optional<T> decode(const QVariant &stored)
    {
        if (stored.typeId() != QMetaType::QByteArray) {
            return std::nullopt;
        }
        const auto json = JsonForm::read(stored.toByteArray());
        return json ? JsonCodec<T>::decode(*json) : std::nullopt;
    }

    QString m_key;
    T m_defaultValue;
};
