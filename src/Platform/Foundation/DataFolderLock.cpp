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
#include <QSysInfo>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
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

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

// What a lock file says of its app: "<process>\n<app>\n<machine>\n", as Qt's lock files do.
struct LockInfo
{
    qint64 process = 0;
    QString machine;

    static QByteArray of(qint64 process)
    {
        return QByteArray::number(process) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n';
    }
    // Nothing when the content names no app.
    static std::optional<LockInfo> read(int descriptor)
    {
        QByteArray bytes(lockFileLimit, Qt::Uninitialized);
        const ssize_t size = ::pread(descriptor, bytes.data(), size_t(bytes.size()), 0);
        const QList<QByteArray> lines = bytes.left(std::max<ssize_t>(size, 0)).split('\n');
        bool isNumber = false;
        const qint64 process = lines.value(0).toLongLong(&isNumber);
        if (!isNumber || process <= 0 || lines.size() < 4) {
            return std::nullopt;
        }
        return LockInfo{process, QString::fromUtf8(lines.at(2))};
    }
};

bool isRunning(qint64 process)
{
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
}

bool isSameFile(int descriptor, const QByteArray &path)
{
    struct stat opened;
    struct stat named;
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Seconds since the file was last marked, either way: a clock set wrong shows as a large age.
qint64 secondsSinceMarked(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0) {
        return 0;
    }
    return std::abs(QDateTime::currentSecsSinceEpoch() - qint64(status.st_mtim.tv_sec));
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
    // A folder that cannot be made shows in the lock file's open, with the system's reason.
    QDir().mkpath(m_folder);
    const QDeadlineTimer deadline(holderWaitMs);
    Step step = lock();
    while (step == Step::again && !deadline.hasExpired()) {
        QThread::msleep(retryPauseMs);
        step = lock();
    }
    switch (step) {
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
    case Step::failed:
        qCWarning(dataFolderLockLog).noquote()
            << "cannot use the data folder" << m_folder << "-" << m_problem;
        return Taking::failed;
    }
    m_refreshTimer.start();
    // Whatever listened under the name before is gone: the lock was free.
    const QString name = channelName(m_folder);
    QLocalServer::removeServer(name);
    if (!m_channel.listen(name)) {
        qCWarning(dataFolderLockLog) << "later starts cannot reach this one:" << m_channel.errorString();
    }
    return Taking::taken;
}

DataFolderLock::Step DataFolderLock::fail(QString problem)
{
    m_problem = std::move(problem);
    return Step::failed;
}

DataFolderLock::Step DataFolderLock::lock()
{
    const QString path = lockFilePath(m_folder);
    const QByteArray name = QFile::encodeName(path);
    bool made = true;
    int descriptor = RegularFile::openDescriptor(path, O_RDWR | O_CREAT | O_EXCL);
    if (descriptor < 0 && errno == EEXIST) {
        made = false;
        descriptor = RegularFile::openDescriptor(path, O_RDWR);
    }
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT && !made) {
            return Step::again; // gone since it was found
        }
        if (error != RegularFile::notRegular) {
            return fail(SystemCall::errorText(error));
        }
        // A FIFO, a folder or the like: no app holds it, and it is kept as it is.
        const Outcome aside = DurableFile::moveAside(path, AsideName::unreadable);
        qCWarning(dataFolderLockLog).noquote()
            << "the lock file is not a file; it is kept aside -" << (aside ? aside.path() : aside.problem());
        return aside ? Step::again : fail(aside.problem());
    }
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
                m_holderMachine =
                    info && info->machine != QSysInfo::machineHostName() ? info->machine : QString();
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
    if (!made && isHeldByItsWriter(descriptor, nativeLockHeld)) {
        ::close(descriptor);
        return Step::heldElsewhere;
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

bool DataFolderLock::isHeldByItsWriter(int descriptor, bool nativeLockHeld)
{
    const qint64 age = secondsSinceMarked(descriptor);
    const std::optional<LockInfo> info = LockInfo::read(descriptor);
    // Empty, or cut short: a start may still be writing it, or a system crash cut it.
    if (!info) {
        return age < unnamedLockAgeSeconds;
    }
    const auto staleAge = std::chrono::duration_cast<std::chrono::seconds>(m_refreshPeriod * stalePeriods);
    if (age >= staleAge.count()) {
        return false;
    }
    if (info->machine != QSysInfo::machineHostName()) {
        m_holderMachine = info->machine;
        return true;
    }
    // On this machine its app would hold the system lock, where there is one.
    return !nativeLockHeld && info->process != QCoreApplication::applicationPid() && isRunning(info->process);
}

void DataFolderLock::refresh()
{
    // A slow disk still busy with the last mark needs no second one.
    if (!m_refreshing.isFinished()) {
        return;
    }
    m_refreshing = QtConcurrent::run(blockingPool(), [descriptor = m_descriptor] {
        if (::futimens(descriptor, nullptr) != 0) {
            qCWarning(dataFolderLockLog).noquote()
                << "cannot mark the lock as held -" << SystemCall::errorText(errno);
        }
    });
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
            return holder.canReadLine() && holder.readLine() == comeForwardAnswer;
        }
        if (deadline.hasExpired()) {
            qCWarning(dataFolderLockLog) << "the running app does not answer:" << holder.errorString();
            return false;
        }
        // The running app has the lock but may not listen yet.
        QThread::msleep(retryPauseMs);
    }
}
