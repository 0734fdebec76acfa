#pragma once

#include "Platform/Foundation/Defaults.h"
#include "UserDefaultsSerializable.h"
#include "ValuePublisher.h"

#include <optional>

// The twin of WrappedDefault for a value that may be absent: no default is
// registered, and writing no value removes the key.
template <typename T>
class WrappedDefaultOptional
{
public:
    // Without a store the wrapper works on the standard store, whichever it is at each access.
    explicit WrappedDefaultOptional(QString key, Defaults *userDefaults = nullptr)
        : m_userDefaults(userDefaults)
        , m_key(std::move(key))
        , m_publisher(std::nullopt)
    {
        m_publisher.send(wrappedValue());
    }

    std::optional<T> wrappedValue() const
    {
        const QVariant stored = store().object(m_key);
        return stored.isValid() ? std::optional<T>(UserDefaultsSerializable<T>::fromStoredValue(stored))
                                : std::nullopt;
    }

    void setWrappedValue(const std::optional<T> &value) const
    {
        if (value) {
            store().setObject(m_key, UserDefaultsSerializable<T>::storedValue(*value));
        } else {
            store().removeObject(m_key);
        }
        m_publisher.send(value);
    }

    const ValuePublisher<std::optional<T>> &projectedValue() const { return m_publisher; }

private:
    Defaults &store() const { return m_userDefaults ? *m_userDefaults : Defaults::standard(); }

    Defaults *m_userDefaults;
    QString m_key;
    ValuePublisher<std::optional<T>> m_publisher;
};
