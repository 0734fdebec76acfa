#pragma once

#include "Outcome.h"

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
    // Writes bytes under path.
    static Outcome write(const QString &path, QByteArrayView bytes);
    // Reads source whole and writes its bytes under destination.
    static Outcome copy(const QString &source, const QString &destination);
    // Removes the file; a missing file is fine.
    static Outcome remove(const QString &path);
    // Renames the file to "<path>.<reason>.<n>" with the first n that names no file, so a
    // copy kept aside is never replaced by a later one. Done only once the file is under the
    // new name alone; a failure leaves it under its own name alone.
    static Outcome moveAside(const QString &path, const QString &reason);

    // The temporary files a write uses end in this, followed by random letters.
    static inline const QString temporarySuffix = QStringLiteral(".partial-");
};
