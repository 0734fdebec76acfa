#pragma once

#include "Platform/Foundation/Defaults.h"
#include "UserDefaultsSerializable.h"
#include "ValuePublisher.h"

// One defaults key holding a plain value, with a default registered for the run and a
// publisher that announces every value written through the wrapper (or a copy of it).
// Every read goes to the store.
template <typename T>
class WrappedDefault
{
public:
    // Without a store the wrapper works on the standard store, whichever it is at each access.
    WrappedDefault(T defaultValue, QString key, Defaults *userDefaults = nullptr)
        : m_userDefaults(userDefaults)
        , m_key(std::move(key))
        , m_defaultValue(std::move(defaultValue))
        , m_publisher(m_defaultValue)
    {
        store().registerDefaults({{m_key, UserDefaultsSerializable<T>::storedValue(m_defaultValue)}});
        m_publisher.send(wrappedValue());
    }

    const QString &key() const { return m_key; }

    T wrappedValue() const
    {
        const QVariant stored = store().object(m_key);
        // The registered default answers normally; the wrapper's own copy covers a store
        // that lost its registrations.
        return stored.isValid() ? UserDefaultsSerializable<T>::fromStoredValue(stored) : m_defaultValue;
    }

    void setWrappedValue(const T &value) const
    {
        store().setObject(m_key, UserDefaultsSerializable<T>::storedValue(value));
        m_publisher.send(value);
    }

    const ValuePublisher<T> &projectedValue() const { return m_publisher; }

private:
    Defaults &store() const { return m_userDefaults ? *m_userDefaults : Defaults::standard(); }

    Defaults *m_userDefaults;
    QString m_key;
    T m_defaultValue;
    ValuePublisher<T> m_publisher;
};
