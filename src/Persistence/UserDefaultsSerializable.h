/*
 * Converts values to and from the QVariant forms the defaults store holds. Each specialisation
 * defers to the one for its element or underlying type, so nesting composes: a QList<QSet<int>>
 * becomes a list of lists of ints.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <concepts>
#include <type_traits>

// The value kinds the plain defaults wrappers accept, each with the form it is
// stored in: plain values as they are, containers element by element (a set as a
// list), and enumerations through their underlying value.
template <typename T>
struct UserDefaultsSerializable
{
    // QVariant::fromValue and value<T> do the work for any type Qt's meta-type system knows;
    // value<T> gives a default-constructed T when the stored variant cannot convert.
    static QVariant storedValue(const T &value) { return QVariant::fromValue(value); }
    static T fromStoredValue(const QVariant &stored) { return stored.value<T>(); }
};

// The store holds only a plain number, and reading casts that number straight back to the
// enumeration.
template <typename T>
requires std::is_enum_v<T>
struct UserDefaultsSerializable<T>
{
    using Raw = std::underlying_type_t<T>;
    static QVariant storedValue(T value)
    {
        return UserDefaultsSerializable<Raw>::storedValue(static_cast<Raw>(value));
    }
    static T fromStoredValue(const QVariant &stored)
    {
        return static_cast<T>(UserDefaultsSerializable<Raw>::fromStoredValue(stored));
    }
};

template <typename T>
struct UserDefaultsSerializable<QList<T>>
{
    static QVariant storedValue(const QList<T> &values)
    {
        QVariantList stored;
        for (const T &value : values) {
            stored.append(UserDefaultsSerializable<T>::storedValue(value));
        }
        return stored;
    }
    // A stored value that toList cannot turn into a list reads as an empty list.
    static QList<T> fromStoredValue(const QVariant &stored)
    {
        QList<T> values;
        for (const QVariant &element : stored.toList()) {
            values.append(UserDefaultsSerializable<T>::fromStoredValue(element));
        }
        return values;
    }
};

template <typename T>
struct UserDefaultsSerializable<QSet<T>>
{
    // A set is stored in its own iteration order; reading it back drops any duplicates the list
    // holds.
    static QVariant storedValue(const QSet<T> &values)
    {
        return UserDefaultsSerializable<QList<T>>::storedValue(values.values());
    }
    static QSet<T> fromStoredValue(const QVariant &stored)
    {
        const QList<T> values = UserDefaultsSerializable<QList<T>>::fromStoredValue(stored);
        return QSet<T>(values.begin(), values.end());
    }
};

template <typename T>
struct UserDefaultsSerializable<QMap<QString, T>>
{
    // Only string keys are covered, as QVariantMap keys are strings; each value follows its own
    // type's rules.
    static QVariant storedValue(const QMap<QString, T> &values)
    {
        QVariantMap stored;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            stored.insert(it.key(), UserDefaultsSerializable<T>::storedValue(it.value()));
        }
        return stored;
    }
    static QMap<QString, T> fromStoredValue(const QVariant &stored)
    {
        QMap<QString, T> values;
        const QVariantMap map = stored.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            values.insert(it.key(), UserDefaultsSerializable<T>::fromStoredValue(it.value()));
        }
        return values;
    }
};
