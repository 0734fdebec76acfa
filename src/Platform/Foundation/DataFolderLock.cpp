#include "DataFolderLock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>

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

int remainingMs(const QDeadlineTimer &deadline)
{
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

DataFolderLock::DataFolderLock(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_lock(lockFilePath(m_folder))
{
    // Only a lock whose app is gone is stale: an app may run for days.
    m_lock.setStaleLockTime(0);
    m_channel.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_channel, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *caller = m_channel.nextPendingConnection()) {
            answer(caller);
        }
    });
}

DataFolderLock::~DataFolderLock()
{
    m_channel.close();
    m_lock.unlock();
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
    if (!QDir().mkpath(m_folder) || !lock()) {
        if (m_lock.error() == QLockFile::LockFailedError) {
            return Taking::heldElsewhere;
        }
        qCWarning(dataFolderLockLog) << "cannot lock the data folder" << m_folder;
        return Taking::failed;
    }
    // Whatever listened under the name before is gone: the lock was free.
    const QString name = channelName(m_folder);
    QLocalServer::removeServer(name);
    if (!m_channel.listen(name)) {
        qCWarning(dataFolderLockLog) << "later starts cannot reach this one:" << m_channel.errorString();
    }
    return Taking::taken;
}

bool DataFolderLock::lock()
{
    if (m_lock.tryLock()) {
        return true;
    }
    // With no age limit, QLockFile finds a lock stale only by the app it names, so a file that
    // names none would keep the folder from every start. Its removal fails while an app holds it.
    qint64 pid = 0;
    QString host;
    QString app;
    const QFileInfo file(lockFilePath(m_folder));
    return m_lock.error() == QLockFile::LockFailedError && !m_lock.getLockInfo(&pid, &host, &app) &&
           file.lastModified().secsTo(QDateTime::currentDateTime()) >= unnamedLockAgeSeconds &&
           m_lock.removeStaleLockFile() && m_lock.tryLock();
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
