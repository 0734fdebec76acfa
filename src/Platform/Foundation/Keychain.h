#pragma once

#include <QString>
#include <optional>

// The system keychain for one service name: a text per key.
class Keychain
{
public:
    virtual ~Keychain() = default;

    // The text stored under key; none when there is none or the keychain could not be read.
    virtual std::optional<QString> read(const QString &key) = 0;
    // False when the keychain could not be written.
    virtual bool write(const QString &key, const QString &value) = 0;
};
