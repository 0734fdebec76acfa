#pragma once

#include <QString>
#include <optional>

// What a storage operation did: true when it is done, with the path of the file it dealt
// with (empty when it dealt with none); else false, with why it failed. Work on a worker
// that may fail hands back the same thing (QFuture<Outcome>). A failure that goes unread
// would pass for done, so the compiler asks for every one to be looked at.
class [[nodiscard]] Outcome
{
public:
    static Outcome done(QString path = {}) { return Outcome(true, std::move(path)); }
    static Outcome failed(QString problem) { return Outcome(false, std::move(problem)); }
    // Told the other way round, as a problem that is there only when the operation failed.
    static Outcome unless(std::optional<QString> problem, QString path = {})
    {
        return problem ? failed(std::move(*problem)) : done(std::move(path));
    }

    explicit operator bool() const { return m_done; }
    // Where the file is now: the path written or removed, or the name a file was moved
    // aside to. Empty when the operation failed.
    QString path() const { return m_done ? m_text : QString(); }
    // Why the operation failed; empty when it is done.
    QString problem() const { return m_done ? QString() : m_text; }

private:
    Outcome(bool done, QString text)
        : m_done(done)
        , m_text(std::move(text))
    {}

    bool m_done;
    QString m_text;
};
