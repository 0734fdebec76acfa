#include "DurableFile.h"

#include "AsideName.h"
#include "RegularFile.h"
#include "SystemCall.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(durableFileLog, "vesk.files")

namespace {

QString failure(const char *step, const QString &path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(QLatin1String(step), path, SystemCall::errorText(error));
}

// A rename or removal lasts a crash only once the folder that lists the file is on the disk
// too. It is done already, though: a sync that fails does not undo it, and a later sync of
// the folder (any write's) may still carry it to the disk.
Outcome doneAfterSyncingFolderOf(const QString &path, const QString &result)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor =
        SystemCall::retrying([&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor < 0) {
        qCWarning(durableFileLog).noquote() << failure("cannot open the folder of", path, errno);
        return Outcome::done(result);
    }
    if (::fsync(descriptor) != 0) {
        qCWarning(durableFileLog).noquote() << failure("cannot sync the folder of", path, errno);
    }
    ::close(descriptor);
    return Outcome::done(result);
}

Outcome writeAll(int descriptor, QByteArrayView bytes, const QString &path)
{
    return SystemCall::writeAll(descriptor, bytes) ? Outcome::done(path)
                                                   : Outcome::failed(failure("cannot write", path, errno));
}

} // namespace

Outcome DurableFile::write(const QString &path, QByteArrayView bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + QFile::encodeName(temporarySuffix) +
                                 QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    const int descriptor = SystemCall::retrying(
        [&] { return ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644); });
    if (descriptor < 0) {
        return Outcome::failed(failure("cannot create a file beside", path, errno));
    }
    Outcome step = writeAll(descriptor, bytes, path);
    if (step && ::fsync(descriptor) != 0) {
        step = Outcome::failed(failure("cannot sync", path, errno));
    }
    if (::close(descriptor) != 0 && step) {
        step = Outcome::failed(failure("cannot close", path, errno));
    }
    if (step && ::rename(temporary.constData(), target.constData()) != 0) {
        step = Outcome::failed(failure("cannot rename into", path, errno));
    }
    if (!step) {
        ::unlink(temporary.constData());
        return step;
    }
    return doneAfterSyncingFolderOf(path, path);
}

Outcome DurableFile::copy(const QString &source, const QString &destination)
{
    QFile file;
    if (!RegularFile::open(file, source, QIODevice::ReadOnly)) {
        // Only an open finds something other than a regular file there.
        return Outcome::failed(
            QStringLiteral("cannot open %1: %2").arg(source, RegularFile::errorText(errno)));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return Outcome::failed(QStringLiteral("cannot read %1: %2").arg(source, file.errorString()));
    }
    return write(destination, bytes);
}

Outcome DurableFile::remove(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0) {
        return errno == ENOENT ? Outcome::done(path) : Outcome::failed(failure("cannot remove", path, errno));
    }
    return doneAfterSyncingFolderOf(path, path);
}

Outcome DurableFile::moveAside(const QString &path, const QString &reason)
{
    const QByteArray from = QFile::encodeName(path);
    for (int number = 1;; ++number) {
        const QString candidate = AsideName{path, reason, number}.text();
        const QByteArray to = QFile::encodeName(candidate);
        // A hard link never replaces a file that is there, as a rename would.
        if (::link(from.constData(), to.constData()) == 0) {
            // A file gone from its name meanwhile is moved all the same: the new name holds it.
            if (::unlink(from.constData()) != 0 && errno != ENOENT) {
                const int error = errno;
                // The file stays under its name alone, as it was; the new name adds nothing to it.
                if (::unlink(to.constData()) != 0) {
                    qCWarning(durableFileLog).noquote()
                        << failure("cannot remove the new name", candidate, errno);
                }
                return Outcome::failed(failure("cannot move aside", path, error));
            }
            return doneAfterSyncingFolderOf(path, candidate);
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EPERM && errno != EOPNOTSUPP) {
            return Outcome::failed(failure("cannot move aside", path, errno));
        }
        // A file system without hard links: the name is checked first instead.
        struct stat status;
        if (::lstat(to.constData(), &status) == 0) {
            continue;
        }
        if (::rename(from.constData(), to.constData()) != 0) {
            return Outcome::failed(failure("cannot move aside", path, errno));
        }
        return doneAfterSyncingFolderOf(path, candidate);
    }
}
