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
// decode is replaced, it is copied to "<key>.unreadable" (the newest wins) so the
// user's data stays recoverable. A value that cannot be written as JSON (a number that
// is not finite) leaves the stored value as it was.
template <typename T>
class Storage
{
public:
    Storage(QString key, T defaultValue)
        : m_key(std::move(key))
        , m_defaultValue(std::move(defaultValue))
    {}

    const QString &key() const { return m_key; }
    QString unreadableKey() const { return m_key + QStringLiteral(".unreadable"); }

    T wrappedValue() const { return decode(Defaults::standard().object(m_key)).value_or(m_defaultValue); }

    void setWrappedValue(const T &value) const
    {
        JsonWriter json;
        JsonCodec<T>::write(json, value);
        if (!json.ok()) {
            qCWarning(storageLog) << "not storing" << m_key << "because it cannot be written as JSON";
            return;
        }
        Defaults &defaults = Defaults::standard();
        const QVariant stored = defaults.object(m_key);
        if (stored.isValid() && !isReadable(stored)) {
            qCWarning(storageLog) << "keeping the unreadable value of" << m_key << "as" << unreadableKey();
            defaults.setObject(unreadableKey(), stored);
        }
        defaults.setObject(m_key, json.bytes());
        m_lastReadableBytes = json.bytes();
    }

private:
    std::optional<T> decode(const QVariant &stored) const
    {
        if (stored.typeId() != QMetaType::QByteArray) {
            return std::nullopt;
        }
        const QByteArray bytes = stored.toByteArray();
        const auto json = JsonForm::read(bytes);
        auto value = json ? JsonCodec<T>::decode(*json) : std::nullopt;
        if (value) {
            m_lastReadableBytes = bytes;
        }
        return value;
    }

    // Whether the stored value decodes. The bytes last read or written here are known to,
    // which spares decoding a large set a second time on every read-change-write.
    bool isReadable(const QVariant &stored) const
    {
        return (stored.typeId() == QMetaType::QByteArray && !m_lastReadableBytes.isNull() &&
                stored.toByteArray() == m_lastReadableBytes) ||
               decode(stored).has_value();
    }

    QString m_key;
    T m_defaultValue;
    // Shares its data with the store's copy, so it costs no memory of its own.
    mutable QByteArray m_lastReadableBytes;
};
