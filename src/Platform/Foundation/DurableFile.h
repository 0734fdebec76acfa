#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Files written so that neither a crash nor a full disk ever leaves a short or empty file
// under a name: the bytes go to a new file beside it, are written to the end, synced to
// the disk and only then renamed over the name, and the folder is synced too. Every step
// is checked (a buffered write that fails at its final flush still reports success in
// some Qt versions, so no buffering is involved). A failure leaves what the name held
// before, removes the half-written file and says what went wrong.
//
// Once the new name is in place the operation is done: the system lists the file under it
// from then on. A folder sync that fails after that is logged, not reported, so a caller
// never takes back what is already there.
class DurableFile
{
public:
    // What an operation did: true when it is done, with the path the file has now;
    // else false, with why it failed.
    class Outcome
    {
    public:
        static Outcome done(QString path) { return Outcome(true, std::move(path)); }
        static Outcome failed(QString problem) { return Outcome(false, std::move(problem)); }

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

    // Writes bytes under path.
    static Outcome write(const QString &path, QByteArrayView bytes);
    // Reads source whole and writes its bytes under destination.
    static Outcome copy(const QString &source, const QString &destination);
    // Removes the file; a missing file is fine.
    static Outcome remove(const QString &path);
    // Renames the file to "<path>.<reason>.<n>" with the first n that names no file, so a
    // copy kept aside is never replaced by a later one.
    static Outcome moveAside(const QString &path, const QString &reason);

    // The temporary files a write uses end in this, followed by random letters.
    static inline const QString temporarySuffix = QStringLiteral(".partial-");
};
