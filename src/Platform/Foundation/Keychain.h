#pragma once

#include <QString>
#include <optional>

// The system keychain for one service name: a text per key.
class Keychain
{
public:
    // How a call ended: done; failed, as the keychain said; or no answer in time, which
    // a keychain that hangs gives every time.
    enum class Answer
    {
        done,
        failed,
        noAnswer
    };
    // What a read found: the text, none when the keychain holds none (done) or could not
    // be read (failed, noAnswer).
    struct Reading
    {
        Answer answer = Answer::done;
        std::optional<QString> value;
    };

    virtual ~Keychain() = default;

    virtual Reading read(const QString &key) = 0;
    virtual Answer write(const QString &key, const QString &value) = 0;
};
