#pragma once

#include "JsonCodec.h"
#include "Platform/Foundation/AsideName.h"
#include "Platform/Foundation/Defaults.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(storageLog)

// When a value is read: with the other small values as the store starts, or apart.
enum class StorageReading
{
    atStart,
    apart
};

// One defaults key holding a value as a JSON data blob. The blob is decoded once and the
// value kept in memory with it, so later reads cost nothing; a read gives the default
// when nothing usable is stored: a missing key, a value that is not a blob, or a blob
// that does not decode. A large value (an artwork set) is read apart (Defaults): its reads
// wait for the one read of it, and knownValue() tells when it could not be read.
//
// Nothing stored is ever destroyed by a write: a stored value that does not decode is
// kept aside (under "<key>.unreadable.<n>", Defaults) before it is replaced. A value that
// decodes record by record (an artwork set) loses only the records that do not decode,
// and those of one reading are kept aside together, as a set of their own: "[<record>,…]"
// with each record as it was stored. A value that cannot be written as JSON (a number
// that is not finite) leaves the stored value as it was.
template <typename T>
class Storage
{
public:
    Storage(QString key, T defaultValue, StorageReading reading = StorageReading::atStart)
        : m_key(std::move(key))
        , m_defaultValue(std::move(defaultValue))
    {
        if (reading == StorageReading::apart) {
            Defaults::readApart(m_key);
        }
    }

    const QString &key() const { return m_key; }

    // The keys under which what could not be read of this key's values was kept aside,
    // oldest first.
    QStringList keptAsideKeys() const
    {
        QList<std::pair<int, QString>> numbered;
        for (const QString &key : Defaults::standard().keys()) {
            const std::optional<AsideName> aside = AsideName::parse(key);
            if (aside && aside->name == m_key && aside->reason == AsideName::unreadable) {
                numbered.append({aside->number, key});
            }
        }
        std::sort(numbered.begin(), numbered.end());
        QStringList keys;
        for (const auto &[number, key] : numbered) {
            keys << key;
        }
        return keys;
    }

    // The value, the default when nothing usable is stored; the default too when the value
    // could not be read (knownValue tells).
    T wrappedValue() const { return knownValue().value_or(m_defaultValue); }

    // The value, the default when nothing usable is stored; nothing when the value could not
    // be read, as nothing can be said of it then.
    std::optional<T> knownValue() const
    {
        const Defaults::Decoded decoded = Defaults::standard().decodedObject(m_key, kind(), &read);
        if (!decoded) {
            return std::nullopt;
        }
        return valueIn(decoded).value_or(m_defaultValue);
    }

    // Keeps the value at once; the future tells whether it reached the disk.
    QFuture<Outcome> setWrappedValue(const T &value) const
    {
        const std::optional<QByteArray> json = encoded(value);
        if (!json) {
            return QtFuture::makeReadyFuture(Outcome::failed(QStringLiteral("cannot encode %1").arg(m_key)));
        }
        Defaults &defaults = Defaults::standard();
        // The value replaced is read first, so whatever of it does not decode is kept aside;
        // one that could not be read is never written over.
        if (!defaults.decodedObject(m_key, kind(), &read)) {
            return QtFuture::makeReadyFuture(Outcome::failed(QStringLiteral("cannot read %1").arg(m_key)));
        }
        return defaults.setDecodedObject(m_key, kind(),
                                         {std::make_shared<const Decoded>(Decoded{value}), *json});
    }

    // Changes the value as it is once every earlier write is done, on the defaults' writer
    // (so the whole value is never encoded on the caller's thread). Readers see the change
    // only once it is on the disk; the future tells whether it got there.
    QFuture<Outcome> change(std::function<void(T &)> change) const
    {
        return Defaults::standard().changeDecodedObject(
            m_key, kind(), &read,
            [change = std::move(change), defaultValue = m_defaultValue](
                const Defaults::Decoded &current) -> std::optional<Defaults::Replacement> {
                T value = valueIn(current).value_or(defaultValue);
                change(value);
                const std::optional<QByteArray> json = encoded(value);
                if (!json) {
                    return std::nullopt;
                }
                return Defaults::Replacement{std::make_shared<const Decoded>(Decoded{std::move(value)}),
                                             *json};
            });
    }

private:
    struct Decoded
    {
        std::optional<T> value;
    };

    // One per value type, so that the defaults never hand one type's value to another.
    static const void *kind()
    {
        static const char tag = 0;
        return &tag;
    }

    static std::optional<T> valueIn(const Defaults::Decoded &decoded)
    {
        return decoded ? static_cast<const Decoded *>(decoded.get())->value : std::nullopt;
    }

    static std::optional<QByteArray> encoded(const T &value)
    {
        JsonWriter json;
        JsonCodec<T>::write(json, value);
        if (!json.ok()) {
            qCWarning(storageLog) << "not storing a value that cannot be written as JSON";
            return std::nullopt;
        }
        return json.bytes();
    }

    static Defaults::Reading read(const QVariant &stored)
    {
        const auto nothing = std::make_shared<const Decoded>(Decoded{std::nullopt});
        if (!stored.isValid()) {
            return {nothing, {}};
        }
        if constexpr (requires(QList<QByteArray> & unreadable) {
                          T::fromJsonKeepingUnreadable(QByteArray(), unreadable);
                      }) {
            QList<QByteArray> unreadable;
            auto value = stored.typeId() == QMetaType::QByteArray
                             ? T::fromJsonKeepingUnreadable(stored.toByteArray(), unreadable)
                             : std::nullopt;
            if (!value) {
                return {nothing, stored};
            }
            return {std::make_shared<const Decoded>(Decoded{std::move(value)}),
                    unreadable.isEmpty() ? QVariant() : QVariant('[' + unreadable.join(',') + ']')};
        } else {
            const auto json = stored.typeId() == QMetaType::QByteArray ? JsonForm::read(stored.toByteArray())
                                                                       : std::nullopt;
            auto value = json ? JsonCodec<T>::decode(*json) : std::nullopt;
            return value ? Defaults::Reading{std::make_shared<const Decoded>(Decoded{std::move(value)}), {}}
                         : Defaults::Reading{nothing, stored};
        }
    }

    QString m_key;
    T m_defaultValue;
};
