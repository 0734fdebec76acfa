#include "DataFolderLock.h"

#include "AsideName.h"
#include "DurableFile.h"
#include "RegularFile.h"
#include "RunOnWorker.h"
#include "SystemCall.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(dataFolderLockLog, "vesk.datafolder")

namespace {

const QByteArray comeForwardRequest = QByteArrayLiteral("come forward\n");
const QByteArray comeForwardAnswer = QByteArrayLiteral("here\n");
// A running app still starting answers once its launch is done.
constexpr int holderWaitMs = 5000;
constexpr int retryPauseMs = 20;
// A start writes its lock file's content at once: one older than this that still names no
// app was cut short by a system crash.
constexpr qint64 unnamedLockAgeSeconds = 10;
// More than any lock file this app writes.
constexpr qsizetype lockFileLimit = 4096;
// A host name has at most 64 letters on Linux: a longer name is cut before it is shown or
// logged.
constexpr qsizetype shownNameLength = 64;

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

// A machine's name as a lock file gives it, fit to be shown and logged: only printable
// letters (no line ends, no controls that turn the text around), cut with an ellipsis when
// it is longer than a host name may be. A name with nothing printable shows as one sign.
QString shownName(const QByteArray &written)
{
    QList<uint> letters = QString::fromUtf8(written).toUcs4();
    letters.removeIf([](uint letter) {
        const QChar::Category category = QChar::category(char32_t(letter));
        return !QChar::isPrint(char32_t(letter)) || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
    letters = QString::fromUcs4(reinterpret_cast<const char32_t *>(letters.constData()), letters.size())
                  .trimmed()
                  .toUcs4();
    if (letters.isEmpty()) {
        return QString(QChar::ReplacementCharacter);
    }
    if (letters.size() <= shownNameLength) {
        return QString::fromUcs4(reinterpret_cast<const char32_t *>(letters.constData()), letters.size());
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(letters.constData()), shownNameLength - 1) +
           QChar(0x2026);
}

// What a lock file says of its app: "<process>\n<app>\n<machine>\n<machine id>\n", as Qt's
// lock files do. Earlier versions wrote no machine id.
struct LockInfo
{
    qint64 process = 0;
    QByteArray machine;
    QByteArray machineId;

    static QByteArray of(qint64 process)
    {
        return QByteArray::number(process) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n';
    }
    // Nothing when the content names no app.
    static std::optional<LockInfo> read(int descriptor)
    {
        QByteArray bytes(lockFileLimit, Qt::Uninitialized);
        const ssize_t size = ::pread(descriptor, bytes.data(), size_t(bytes.size()), 0);
        bytes.truncate(std::max<ssize_t>(size, 0));
        QList<QByteArray> lines = bytes.split('\n');
        // A file longer than this app ever writes is cut here, not by a crash: its last line
        // counts as far as it was read.
        const qsizetype wholeLines = lines.size() - (bytes.size() == lockFileLimit ? 0 : 1);
        for (QByteArray &line : lines) {
            // A file edited on another system may end its lines so.
            if (line.endsWith('\r')) {
                line.chop(1);
            }
        }
        bool isNumber = false;
        const qint64 process = lines.value(0).toLongLong(&isNumber);
        if (!isNumber || process <= 0 || wholeLines < 3) {
            return std::nullopt;
        }
        return LockInfo{process, lines.at(2), lines.size() > 4 ? lines.at(3) : QByteArray()};
    }

    // A machine is known by its id, which stays when its host name changes; a lock of an
    // earlier version, or a machine without an id, by its host name.
    bool isOfThisMachine() const
    {
        const QByteArray thisId = QSysInfo::machineUniqueId();
        if (!machineId.isEmpty() && !thisId.isEmpty()) {
            return machineId == thisId;
        }
        return machine == QSysInfo::machineHostName().toUtf8();
    }
};

bool isRunning(qint64 process)
{
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
}

std::pair<dev_t, ino_t> identityOf(const struct stat &status)
{
    return {status.st_dev, status.st_ino};
}

// Whether the name stands for the opened file itself, not for another file nor for a link.
bool isSameFile(int descriptor, const QByteArray &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.constData(), &named) == 0 &&
           identityOf(opened) == identityOf(named);
}

// The folder's own now, in seconds: the time a file made in it just now is marked with, the
// way the app marks its lock. On a network drive it is the server's clock, as the lock's
// marks are. Nothing, with errno set, when no file can be made there.
std::optional<qint64> folderNow(const QString &folder)
{
    const QByteArray name = QFile::encodeName(QDir(folder).filePath(
        DataFolderLock::clockFilePrefix + QString::number(QRandomGenerator::global()->generate64(), 36)));
    const int descriptor = SystemCall::retrying(
        [&] { return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644); });
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat status;
    const bool marked = ::futimens(descriptor, nullptr) == 0 && ::fstat(descriptor, &status) == 0;
    const int error = errno;
    ::close(descriptor);
    ::unlink(name.constData());
    errno = error;
    return marked ? std::optional(qint64(status.st_mtim.tv_sec)) : std::nullopt;
}

bool writeWhole(int descriptor, const QByteArray &bytes)
{
    // A disk that is full, or refuses the write later, says so at the sync rather than
    // after the app went on as if it could store.
    return ::ftruncate(descriptor, 0) == 0 && ::lseek(descriptor, 0, SEEK_SET) == 0 &&
           SystemCall::writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
}

} // namespace

DataFolderLock::DataFolderLock(QString folder, std::chrono::milliseconds refreshPeriod, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_refreshPeriod(refreshPeriod)
{
    m_channel.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_channel, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *caller = m_channel.nextPendingConnection()) {
            answer(caller);
        }
    });
    m_refreshTimer.setInterval(m_refreshPeriod);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DataFolderLock::refresh);
}

DataFolderLock::~DataFolderLock()
{
    m_channel.close();
    release();
}

QString DataFolderLock::lockFilePath(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("vesk.lock"));
}

QString DataFolderLock::channelName(const QString &folder)
{
    const QFileInfo info(folder);
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    // Hashed: a socket's path is short, a folder's need not be.
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("vesk-") + QString::fromLatin1(hash.left(32));
}

DataFolderLock::Taking DataFolderLock::take()
{
    // A folder that cannot be made (its parent may not be written) says why itself: the lock
    // file's open in it would only find nothing there.
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(m_folder).toStdString(), made);
    switch (made ? fail(SystemCall::errorText(made.value())) : lockSettled()) {
    case Step::taken:
        break;
    case Step::heldElsewhere:
        if (!m_holderMachine.isEmpty()) {
            qCInfo(dataFolderLockLog) << "the data folder is held by the app on" << m_holderMachine;
        }
        return Taking::heldElsewhere;
    case Step::again:
        // Another start kept looking at the same lock file all along.
        return Taking::heldElsewhere;
    case Step::busy:
        qCWarning(dataFolderLockLog).noquote()
            << "cannot use the data folder" << m_folder << "- another program is using the lock file";
        return Taking::busy;
    case Step::failed:
        qCWarning(dataFolderLockLog).noquote()
            << "cannot use the data folder" << m_folder << "-" << m_problem;
        return Taking::failed;
    }
    m_refreshTimer.start();
    listen();
    return Taking::taken;
}

void DataFolderLock::listen()
{
    // Whatever listened under the name before is gone: the lock was free.
    const QString name = channelName(m_folder);
    m_channel.close();
    QLocalServer::removeServer(name);
    if (!m_channel.listen(name)) {
        qCWarning(dataFolderLockLog) << "later starts cannot reach this one:" << m_channel.errorString();
    }
}

DataFolderLock::Step DataFolderLock::fail(QString problem)
{
    m_problem = std::move(problem);
    return Step::failed;
}

DataFolderLock::Step DataFolderLock::lockSettled()
{
    m_made.reset();
    m_holderMachine.clear();
    m_problem.clear();
    const QDeadlineTimer deadline(holderWaitMs);
    Step step = lock();
    while (step == Step::again && !deadline.hasExpired()) {
        QThread::msleep(retryPauseMs);
        step = lock();
    }
    return step;
}

DataFolderLock::Step DataFolderLock::lock()
{
    const QString path = lockFilePath(m_folder);
    const QByteArray name = QFile::encodeName(path);
    // A link in the lock's place is not followed: it is no lock file, wherever it leads.
    bool found = false;
    int descriptor = RegularFile::openDescriptor(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW);
    struct stat status;
    if (descriptor >= 0 && ::fstat(descriptor, &status) == 0) {
        m_made = identityOf(status);
    } else if (descriptor < 0 && errno == EEXIST) {
        found = true;
        descriptor = RegularFile::openDescriptor(path, O_RDWR | O_NOFOLLOW);
    }
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT && found) {
            return Step::again; // gone since it was found
        }
        if (error == RegularFile::busy) {
            return Step::busy;
        }
        if (error != RegularFile::notRegular) {
            return fail(SystemCall::errorText(error));
        }
        // A FIFO, a folder, a link or the like: no app holds it, and it is kept as it is.
        const Outcome aside = DurableFile::moveAside(path, AsideName::unreadable);
        qCWarning(dataFolderLockLog).noquote()
            << "the lock file is not a file; it is kept aside -" << (aside ? aside.path() : aside.problem());
        return aside ? Step::again : fail(aside.problem());
    }
    // Another start may have looked at the file this start made: it is this start's still.
    const bool made = ::fstat(descriptor, &status) == 0 && m_made == identityOf(status);
    // The system lock goes with the app that held it, on this machine.
    bool nativeLockHeld = true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) {
            ::close(descriptor);
            return Step::again;
        }
        if (error == EWOULDBLOCK) {
            // A start that made the file waits out another start looking at it.
            if (!made) {
                const std::optional<LockInfo> info = LockInfo::read(descriptor);
                m_holderMachine = info && !info->isOfThisMachine() ? shownName(info->machine) : QString();
            }
            ::close(descriptor);
            return made ? Step::again : Step::heldElsewhere;
        }
        // A file system without such locks: the file's content and time say it all.
        nativeLockHeld = false;
    }
    // A lock file removed and made anew since it was opened is another one.
    if (!isSameFile(descriptor, name)) {
        ::close(descriptor);
        return Step::again;
    }
    if (!made) {
        const Step judged = judge(descriptor, nativeLockHeld);
        if (judged != Step::taken) {
            ::close(descriptor);
            return judged;
        }
    }
    if (!writeWhole(descriptor, LockInfo::of(QCoreApplication::applicationPid()))) {
        const int error = errno;
        // What is there is this start's, or stale: it would only keep later starts waiting.
        ::unlink(name.constData());
        ::close(descriptor);
        return fail(SystemCall::errorText(error));
    }
    m_descriptor = descriptor;
    return Step::taken;
}

DataFolderLock::Step DataFolderLock::judge(int descriptor, bool nativeLockHeld)
{
    const std::optional<LockInfo> info = LockInfo::read(descriptor);
    // On this machine its app would hold the system lock, where there is one.
    if (info && info->isOfThisMachine() && nativeLockHeld) {
        return Step::taken;
    }
    struct stat status;
    if (::fstat(descriptor, &status) != 0) {
        return fail(SystemCall::errorText(errno));
    }
    const std::optional<qint64> now = folderNow(m_folder);
    if (!now) {
        return fail(SystemCall::errorText(errno));
    }
    // A lock marked ahead of the folder's clock was marked by a clock that runs ahead.
    const qint64 age = std::max<qint64>(*now - qint64(status.st_mtim.tv_sec), 0);
    // Empty, or cut short: a start may still be writing it, or a system crash cut it.
    if (!info) {
        return age < unnamedLockAgeSeconds ? Step::heldElsewhere : Step::taken;
    }
    const auto staleAge = std::chrono::duration_cast<std::chrono::seconds>(m_refreshPeriod * stalePeriods);
    if (age >= staleAge.count()) {
        return Step::taken;
    }
    if (!info->isOfThisMachine()) {
        m_holderMachine = shownName(info->machine);
        return Step::heldElsewhere;
    }
    const bool running = info->process != QCoreApplication::applicationPid() && isRunning(info->process);
    return running ? Step::heldElsewhere : Step::taken;
}

void DataFolderLock::refresh()
{
    // A slow disk still busy with the last mark needs no second one.
    if (!m_refreshing.isFinished()) {
        return;
    }
    m_refreshing = QtConcurrent::run(blockingPool(), [this] { mark(); });
}

void DataFolderLock::mark()
{
    const QByteArray name = QFile::encodeName(lockFilePath(m_folder));
    struct stat named;
    if (::lstat(name.constData(), &named) != 0 && errno != ENOENT) {
        // A drive that does not answer now says nothing of the lock: the next mark looks again.
        qCWarning(dataFolderLockLog).noquote()
            << "cannot look at the lock file -" << SystemCall::errorText(errno);
        return;
    }
    if (isSameFile(m_descriptor, name)) {
        if (::futimens(m_descriptor, nullptr) != 0) {
            qCWarning(dataFolderLockLog).noquote()
                << "cannot mark the lock as held -" << SystemCall::errorText(errno);
        }
        return;
    }
    // Removed or replaced by hand: a later start could take the folder beside this app.
    const int held = std::exchange(m_descriptor, -1);
    const Step step = lockSettled();
    if (step == Step::taken) {
        ::close(held);
        m_lost = false;
        qCWarning(dataFolderLockLog) << "the lock file was removed or replaced; the lock is taken again";
        // Another start may have taken the channel's name meanwhile.
        QMetaObject::invokeMethod(this, &DataFolderLock::listen, Qt::QueuedConnection);
        return;
    }
    m_descriptor = held;
    if (!std::exchange(m_lost, true)) {
        qCWarning(dataFolderLockLog).noquote()
            << "the lock file was removed or replaced, and the lock cannot be taken again -"
            << (step == Step::busy    ? QStringLiteral("another program is using it")
                : m_problem.isEmpty() ? QStringLiteral("another start holds it")
                                      : m_problem);
        QMetaObject::invokeMethod(this, &DataFolderLock::lockLost, Qt::QueuedConnection);
    }
}

void DataFolderLock::release()
{
    m_refreshTimer.stop();
    m_refreshing.waitForFinished();
    if (m_descriptor < 0) {
        return;
    }
    const QByteArray name = QFile::encodeName(lockFilePath(m_folder));
    // Removed while still held, so that no start takes the file on its way out.
    if (isSameFile(m_descriptor, name)) {
        ::unlink(name.constData());
    }
    ::close(m_descriptor);
    m_descriptor = -1;
}

void DataFolderLock::answer(QLocalSocket *caller)
{
    caller->setParent(this);
    connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
        if (!caller->canReadLine()) {
            return;
        }
        if (caller->readLine() == comeForwardRequest) {
            emit comeForwardAsked();
            caller->write(comeForwardAnswer);
        }
        caller->disconnectFromServer();
    });
}

bool DataFolderLock::askHolderToComeForward()
{
    const QDeadlineTimer deadline(holderWaitMs);
    const QString name = channelName(m_folder);
    for (;;) {
        QLocalSocket holder;
        holder.connectToServer(name);
        if (holder.waitForConnected(remainingMs(deadline))) {
            holder.write(comeForwardRequest);
            while (!holder.canReadLine() && holder.waitForReadyRead(remainingMs(deadline))) {
            }
            if (holder.canReadLine()) {
                return holder.readLine() == comeForwardAnswer;
            }
        }
        if (deadline.hasExpired()) {
            qCWarning(dataFolderLockLog) << "the running app does not answer:" << holder.errorString();
            return false;
        }
        // The running app has the lock but may not listen yet; or it listens anew, having
        // taken its lock again, which cuts the calls it had not answered.
        QThread::msleep(retryPauseMs);
    }
}
