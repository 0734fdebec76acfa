#include "../Persistence/ArtworkSamples.h"
#include "FileLease.h"
#include "FileSizeLimit.h"
#include "OtherUser.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/DataFolderLock.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int processWaitMs = 60000;

// Every entry under a folder with its bytes (a folder's as empty), by relative path.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        QFile file(path);
        const bool isFile = entries.fileInfo().isFile();
        contents.insert(QDir(folder).relativeFilePath(path) + (isFile ? QString() : u"/"_s),
                        isFile && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return contents;
}

// What a user's earlier runs left: stored values, analytics, and a picture no record
// names, old enough for any sweep to take.
void fillLikeAnEarlierRun()
{
    GlobalVarManager::recordLaunch();
    Defaults::standard().synchronize();
    QDir().mkpath(FileManager::resultsDirectory());
    QFile orphan(QDir(FileManager::resultsDirectory())
                     .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s));
    ASSERT_TRUE(orphan.open(QIODevice::WriteOnly));
    orphan.write("not named by any record");
    orphan.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    orphan.close();
    QFile analytics(QDir(AppConfiguration::dataDirectory()).filePath(u"analytics.jsonl"_s));
    ASSERT_TRUE(analytics.open(QIODevice::WriteOnly));
    analytics.write("{\"event\":\"earlier\"}\n");
}

// The app itself, started offscreen on a data folder; `inTheApp` runs in its process
// before the app does.
class AppProcess
{
public:
    explicit AppProcess(const QString &dataFolder, const std::function<void()> &inTheApp = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"VESK_DATA_DIR"_s, dataFolder);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_process.setProcessEnvironment(environment);
        if (inTheApp) {
            m_process.setChildProcessModifier(inTheApp);
        }
        m_process.start(QStringLiteral(VESK_APP_EXECUTABLE), {});
    }
    ~AppProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QProcess &process() { return m_process; }
    // Waits, with the test's event loop running, until the app ends by itself.
    bool waitUntilEnded()
    {
        return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, processWaitMs);
    }

private:
    QProcess m_process;
};

// A lock file as an app on `machine` (with `machineId`, unless it is of a version that wrote
// none) leaves it, last marked `ageSeconds` ago by the folder's clock (ahead of it when less
// than 0).
void leaveLock(const QString &folder, const QByteArray &machine, int ageSeconds,
               const QByteArray &machineId = {})
{
    QFile file(DataFolderLock::lockFilePath(folder));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4242\nVesk\n" + machine + "\n" + (machineId.isEmpty() ? QByteArray() : machineId + "\n"));
    file.flush();
    file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// Of another machine, and of one whose clock runs three minutes ahead of the folder's.
const QByteArray farAway = QByteArrayLiteral("far-away-laptop");
constexpr int threeMinutesAhead = -180;
// A machine's name as a lock file may give it: its line ended for another system, and with
// controls that would turn the text around it.
const QByteArray nameWithControls = QByteArrayLiteral("\xE2\x80\xAE"
                                                      "evil\xE2\x81\xA6-laptop\xE2\x80\x8F\r");
const QByteArray longName(4096, 'a');
// What the window shows of the long name: as much as a host name may have, with an ellipsis.
const QString longNameShown = QString(63, u'a') + QChar(0x2026);

QByteArray thisMachine()
{
    return QSysInfo::machineHostName().toUtf8();
}

// Whether anything stands under the name, a link to nowhere too.
bool standsThere(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

void makeSymbolicLink(const QByteArray &target, const QString &path)
{
    ASSERT_EQ(::symlink(target.constData(), QFile::encodeName(path).constData()), 0) << path.toStdString();
}

void makeFifo(const QString &path)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

// The machine a lock file names.
QByteArray machineIn(const QString &lockFile)
{
    QFile file(lockFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n').value(2) : QByteArray();
}

QString systemText(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

const QByteArray earlierEvents = QByteArrayLiteral("{\"event\":\"earlier\"}\n");

// What an earlier run recorded, which must outlive whatever a start makes of the folder.
void leaveEarlierEvents(const QString &folder)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile events(QDir(folder).filePath(u"analytics.jsonl"_s));
    ASSERT_TRUE(events.open(QIODevice::WriteOnly));
    events.write(earlierEvents);
}

bool listensOn(const QString &dataFolder)
{
    QLocalSocket socket;
    socket.connectToServer(DataFolderLock::channelName(dataFolder));
    return socket.waitForConnected(1000);
}

// The next line a process says, without its end; empty when it says none in time.
QByteArray nextLine(QProcess &process)
{
    QDeadlineTimer deadline(processWaitMs);
    while (!process.canReadLine() && process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return process.readLine().trimmed();
}

} // namespace

// Starts on a new folder at one moment, as a double-click on the launcher makes them: in
// every round exactly one takes the folder, and the others find it held.
TEST(OneAppPerDataFolder, StartsAtOneMomentOnANewFolderLeaveExactlyOneRunning)
{
    constexpr int rounds = 40;
    for (const int starts : {2, 4}) {
        QList<QByteArray> expected(starts, "held");
        expected.first() = "taken";
        std::sort(expected.begin(), expected.end());
        for (int round = 0; round < rounds; ++round) {
            SCOPED_TRACE(testing::Message() << starts << " starts, round " << round);
            const QTemporaryDir base;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"VESK_DATA_DIR"_s, QDir(base.path()).filePath(u"data"_s));
            std::vector<std::unique_ptr<QProcess>> drills;
            for (int start = 0; start < starts; ++start) {
                drills.push_back(std::make_unique<QProcess>());
                drills.back()->setProcessEnvironment(environment);
                drills.back()->start(QStringLiteral(VESK_LOCK_DRILL), {});
            }
            for (const auto &drill : drills) {
                ASSERT_EQ(nextLine(*drill), "ready") << drill->readAllStandardError().toStdString();
            }
            for (const auto &drill : drills) {
                drill->write("go\n");
                drill->waitForBytesWritten(processWaitMs);
            }
            QList<QByteArray> said;
            for (const auto &drill : drills) {
                said << nextLine(*drill);
            }
            for (const auto &drill : drills) {
                drill->closeWriteChannel();
                EXPECT_TRUE(drill->waitForFinished(processWaitMs));
            }
            std::sort(said.begin(), said.end());
            EXPECT_EQ(said, expected);
        }
    }
}

// A second start on a folder that a running app holds reads and writes nothing there
// (no launch count, no analytics, no sweep of the picture nobody names): it asks the
// running app to come forward and ends. A path through a link reaches the same app.
TEST(OneAppPerDataFolder, ASecondStartTouchesNothingAndBringsTheRunningAppForward)
{
    const QString folder = AppConfiguration::dataDirectory();
    fillLikeAnEarlierRun();
    DataFolderLock running(folder);
    ASSERT_EQ(running.take(), DataFolderLock::Taking::taken);
    QSignalSpy comeForward(&running, &DataFolderLock::comeForwardAsked);
    const QTemporaryDir links;
    const QString link = QDir(links.path()).filePath(u"data"_s);
    ASSERT_TRUE(QFile::link(folder, link));
    const QMap<QString, QByteArray> before = contentsOf(folder);

    for (const QString &path : {folder, link}) {
        SCOPED_TRACE(path.toStdString());
        const int asked = comeForward.count();
        AppProcess second(path);
        ASSERT_TRUE(second.waitUntilEnded());
        EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process().exitCode(), 0) << second.process().readAllStandardError().toStdString();
        EXPECT_EQ(comeForward.count(), asked + 1);
        EXPECT_EQ(contentsOf(folder), before);
    }
}

// A running app that does not answer (here a lock held without listening) leaves the
// second start to say so itself, still touching nothing in the folder.
TEST(OneAppPerDataFolder, ASecondStartThatGetsNoAnswerSaysSoAndTouchesNothing)
{
    const QString folder = AppConfiguration::dataDirectory();
    fillLikeAnEarlierRun();
    QLockFile silent(DataFolderLock::lockFilePath(folder));
    ASSERT_TRUE(silent.tryLock());
    const QMap<QString, QByteArray> before = contentsOf(folder);

    AppProcess second(folder);
    QByteArray said;
    // Its message shows in its own window once it gave up waiting for an answer.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += second.process().readAllStandardError();
            return said.contains("does not answer") || second.process().state() == QProcess::NotRunning;
        },
        processWaitMs));
    EXPECT_EQ(second.process().state(), QProcess::Running) << said.toStdString();
    second.process().kill();
    second.process().waitForFinished();
    EXPECT_EQ(contentsOf(folder), before);
}

// A running app that takes its lock again (one removed by hand) listens anew, which cuts
// the calls it has not answered: one still waiting to be taken in is reset, one taken in is
// closed unread. A start whose call is cut calls again, and the running app comes forward.
TEST(OneAppPerDataFolder, ACallCutByTheRunningAppListeningAnewIsMadeAgain)
{
    const QString folder = AppConfiguration::dataDirectory();
    const QString name = DataFolderLock::channelName(folder);
    for (const bool takenIn : {false, true}) {
        SCOPED_TRACE(takenIn ? "closed once taken in" : "reset while waiting to be taken in");
        std::atomic<bool> asked = false;
        // The running app's channel, on a thread of its own: the start waits for its answer.
        std::jthread running([&] {
            QLocalServer channel;
            channel.setSocketOptions(QLocalServer::UserAccessOption);
            if (!channel.listen(name)) {
                return;
            }
            if (takenIn) {
                channel.waitForNewConnection(processWaitMs);
                delete channel.nextPendingConnection();
            } else {
                pollfd waiting{int(channel.socketDescriptor()), POLLIN, 0};
                ::poll(&waiting, 1, processWaitMs);
            }
            channel.close();
            QLocalServer::removeServer(name);
            if (!channel.listen(name) || !channel.waitForNewConnection(processWaitMs)) {
                return;
            }
            const std::unique_ptr<QLocalSocket> caller(channel.nextPendingConnection());
            while (!caller->canReadLine() && caller->waitForReadyRead(processWaitMs)) {
            }
            if (caller->readLine() == "come forward\n") {
                asked = true;
                caller->write("here\n");
                caller->waitForBytesWritten(processWaitMs);
            }
        });

        const bool answered = DataFolderLock(folder).askHolderToComeForward();
        running.join();
        EXPECT_TRUE(answered);
        EXPECT_TRUE(asked);
    }
}

// The lock of an app that was killed does not keep the folder from the next one, which
// also takes over the channel later starts call on.
TEST(OneAppPerDataFolder, ALockLeftByAKilledAppIsTakenOver)
{
    const QString folder = AppConfiguration::dataDirectory();
    {
        AppProcess killed(folder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return listensOn(folder); }, processWaitMs));
        killed.process().kill();
        ASSERT_TRUE(killed.process().waitForFinished());
    }
    ASSERT_TRUE(QFile::exists(DataFolderLock::lockFilePath(folder)));

    DataFolderLock next(folder);
    ASSERT_EQ(next.take(), DataFolderLock::Taking::taken);
    QSignalSpy comeForward(&next, &DataFolderLock::comeForwardAsked);
    AppProcess later(folder);
    ASSERT_TRUE(later.waitUntilEnded());
    EXPECT_EQ(later.process().exitCode(), 0);
    EXPECT_EQ(comeForward.count(), 1);
}

// A lock file that names no app (a system crash can leave one empty or cut short while it
// is written) is taken over once it is older than a start could still be writing it; while
// an app holds the lock, the same file is never taken.
TEST(OneAppPerDataFolder, ALockFileThatNamesNoAppIsTakenOverOnceOld)
{
    const QString folder = AppConfiguration::dataDirectory();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString lockFile = DataFolderLock::lockFilePath(folder);
    const auto leave = [&](const QByteArray &bytes, int ageSeconds) {
        QFile file(lockFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                         QFileDevice::FileModificationTime);
    };
    for (const QByteArray &bytes :
         {QByteArray(), QByteArrayLiteral("\n"), QByteArrayLiteral("\x01\x02garbage")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        leave(bytes, 0);
        EXPECT_EQ(DataFolderLock(folder).take(), DataFolderLock::Taking::heldElsewhere);
        leave(bytes, 3600);
        DataFolderLock next(folder);
        EXPECT_EQ(next.take(), DataFolderLock::Taking::taken);
    }

    DataFolderLock holder(folder);
    ASSERT_EQ(holder.take(), DataFolderLock::Taking::taken);
    leave({}, 3600);
    EXPECT_EQ(DataFolderLock(folder).take(), DataFolderLock::Taking::heldElsewhere);
}

// What a start makes of each state its data folder may be in: it takes the lock, finds the
// folder held (naming the other machine) or its lock file busy, or cannot use it and says
// why in the system's words. Nothing is lost: a held, busy or unusable folder is left as it
// was, and whatever stands in the lock file's place is kept aside.
TEST(OneAppPerDataFolder, EachStateOfTheDataFolderIsTakenHeldOrRefusedWithItsReason)
{
    using Taking = DataFolderLock::Taking;
    enum class Condition
    {
        none,
        readOnlyFolder,
        readOnlyParent,
        fullDisk,
        // Another program holds a lease on the lock file for longer than a start waits.
        busyLockFile
    };
    const struct
    {
        const char *state;
        std::function<void(const QString &folder)> prepare;
        Condition condition;
        Taking taking;
        QString holderMachine;
        // The system's reason when the folder cannot be used.
        int error;
        // Where what stood in the lock file's place is kept.
        QString keptAsideAs;
        // A machine without an id is known by its host name alone.
        bool needsMachineId = false;
    } states[] = {
        {"a lock from another machine, marked a minute ago",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, "far-away-laptop", 60);
         },
         Condition::none,
         Taking::heldElsewhere,
         u"far-away-laptop"_s,
         0,
         {}},
        {"a lock from another machine, last marked two days ago",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, "far-away-laptop", 2 * 24 * 3600);
         },
         Condition::none,
         Taking::taken,
         {},
         0,
         {}},
        {"a lock from this machine whose app is gone",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, QSysInfo::machineHostName().toUtf8(), 60);
         },
         Condition::none,
         Taking::taken,
         {},
         0,
         {}},
        {"a lock from another machine whose clock runs ahead of the folder's",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, farAway, threeMinutesAhead);
         },
         Condition::none,
         Taking::heldElsewhere,
         QString::fromUtf8(farAway),
         0,
         {}},
        {"a lock from this machine whose app is gone, written before the machine was renamed",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, "old-name", 60, QSysInfo::machineUniqueId());
         },
         Condition::none,
         Taking::taken,
         {},
         0,
         {},
         true},
        {"a lock from another machine of this one's host name",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, thisMachine(), 60, "0123456789abcdef0123456789abcdef");
         },
         Condition::none,
         Taking::heldElsewhere,
         QString::fromUtf8(thisMachine()),
         0,
         {},
         true},
        {"a lock naming its machine with a line end and controls that turn text around",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, nameWithControls, 60);
         },
         Condition::none,
         Taking::heldElsewhere,
         u"evil-laptop"_s,
         0,
         {}},
        {"a lock naming a machine with a name of 4 KiB",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, longName, 60);
         },
         Condition::none,
         Taking::heldElsewhere,
         longNameShown,
         0,
         {}},
        {"a file in place of the folder",
         [](const QString &folder) {
             QFile file(folder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a folder");
         },
         Condition::none,
         Taking::failed,
         {},
         ENOTDIR,
         {}},
        {"a folder this user may not write to",
         leaveEarlierEvents,
         Condition::readOnlyFolder,
         Taking::failed,
         {},
         EACCES,
         {}},
        {"a folder that cannot be made in a folder this user may not write to",
         [](const QString &) {},
         Condition::readOnlyParent,
         Taking::failed,
         {},
         EACCES,
         {}},
        {"a full disk", leaveEarlierEvents, Condition::fullDisk, Taking::failed, {}, EFBIG, {}},
        {"a lock file another program is using",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, thisMachine(), 60);
         },
         Condition::busyLockFile,
         Taking::busy,
         {},
         0,
         {}},
        {"a FIFO in place of the lock",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             makeFifo(DataFolderLock::lockFilePath(folder));
         },
         Condition::none,
         Taking::taken,
         {},
         0,
         u"vesk.lock.unreadable.1"_s},
        {"a folder in place of the lock",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             ASSERT_TRUE(QDir().mkpath(DataFolderLock::lockFilePath(folder) + u"/inside"_s));
         },
         Condition::none,
         Taking::taken,
         {},
         0,
         u"vesk.lock.unreadable.1"_s},
        {"a link to nowhere in place of the lock",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             makeSymbolicLink("nowhere", DataFolderLock::lockFilePath(folder));
         },
         Condition::none,
         Taking::taken,
         {},
         0,
         u"vesk.lock.unreadable.1"_s},
        {"a link to a file in place of the lock",
         [&](const QString &folder) {
             leaveEarlierEvents(folder);
             QFile target(QDir(folder).filePath(u"elsewhere"_s));
             ASSERT_TRUE(target.open(QIODevice::WriteOnly));
             target.write("a file of the user's");
             makeSymbolicLink("elsewhere", DataFolderLock::lockFilePath(folder));
         },
         Condition::none,
         Taking::taken,
         {},
         0,
         u"vesk.lock.unreadable.1"_s},
    };
    for (const auto &state : states) {
        SCOPED_TRACE(state.state);
        if (state.needsMachineId && QSysInfo::machineUniqueId().isEmpty()) {
            continue;
        }
        const QTemporaryDir base;
        const QString folder = QDir(base.path()).filePath(u"data"_s);
        state.prepare(folder);
        QMap<QString, QByteArray> expected;
        const QMap<QString, QByteArray> before = contentsOf(base.path());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            QString path = it.key();
            if (!state.keptAsideAs.isEmpty() && path.startsWith(u"data/vesk.lock"_s)) {
                path.replace(0, int(qstrlen("data/vesk.lock")), u"data/"_s + state.keptAsideAs);
            }
            expected.insert(path, it.value());
        }

        DataFolderLock lock(folder);
        Taking taking;
        {
            std::optional<OtherUser> otherUser;
            std::optional<FileSizeLimit> fullDisk;
            std::optional<FileLease> lease;
            if (state.condition == Condition::readOnlyFolder) {
                otherUser.emplace(base.path(), QStringList{folder});
            } else if (state.condition == Condition::readOnlyParent) {
                otherUser.emplace(base.path(), QStringList{base.path()});
            } else if (state.condition == Condition::fullDisk) {
                fullDisk.emplace(0);
            } else if (state.condition == Condition::busyLockFile) {
                lease.emplace(DataFolderLock::lockFilePath(folder), std::chrono::minutes(1));
                ASSERT_EQ(lease->error(), 0) << systemText(lease->error()).toStdString();
            }
            taking = lock.take();
        }

        EXPECT_EQ(taking, state.taking);
        EXPECT_EQ(lock.holderMachine(), state.holderMachine);
        EXPECT_EQ(lock.problem(), state.error ? systemText(state.error) : QString());
        QMap<QString, QByteArray> after = contentsOf(base.path());
        if (taking == Taking::taken) {
            EXPECT_EQ(machineIn(DataFolderLock::lockFilePath(folder)), QSysInfo::machineHostName().toUtf8());
            after.remove(u"data/vesk.lock"_s);
            expected.remove(u"data/vesk.lock"_s);
        }
        EXPECT_EQ(after, expected);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The running app marks its lock regularly, so a lock whose time went back (here by hand)
// is soon fresh again and the folder stays held; once the app ends, the lock is gone.
TEST(OneAppPerDataFolder, TheRunningAppMarksItsLockSoThatItNeverGoesStale)
{
    const QString folder = AppConfiguration::dataDirectory();
    const QString lockFile = DataFolderLock::lockFilePath(folder);
    {
        DataFolderLock running(folder, std::chrono::milliseconds(50));
        ASSERT_EQ(running.take(), DataFolderLock::Taking::taken);
        {
            QFile file(lockFile);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                         QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QFileInfo(lockFile).lastModified().secsTo(QDateTime::currentDateTime()) < 3600; },
            processWaitMs));
        EXPECT_EQ(DataFolderLock(folder).take(), DataFolderLock::Taking::heldElsewhere);
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    EXPECT_EQ(DataFolderLock(folder).take(), DataFolderLock::Taking::taken);
}

// Whether an app holds the lock file's system lock: looked at by trying it for a moment.
bool isHeldByAnApp(const QString &lockFile)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) == 0) {
        ::flock(file.handle(), LOCK_UN);
        return false;
    }
    return true;
}

// A lock file removed by hand while the app runs would let a later start run beside it:
// the running app, when it marks its lock, takes it again. When the file in its place is
// held by another start, the app tells that it lost the folder, once; once that start has
// let go, the lock is the running app's again.
TEST(OneAppPerDataFolder, ALockFileRemovedOrReplacedWhileTheAppRunsIsTakenAgainOrItsLossIsTold)
{
    const QString folder = AppConfiguration::dataDirectory();
    const QString lockFile = DataFolderLock::lockFilePath(folder);
    DataFolderLock running(folder, std::chrono::milliseconds(50));
    ASSERT_EQ(running.take(), DataFolderLock::Taking::taken);
    QSignalSpy lost(&running, &DataFolderLock::lockLost);

    ASSERT_TRUE(QFile::remove(lockFile));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isHeldByAnApp(lockFile); }, processWaitMs));
    EXPECT_EQ(DataFolderLock(folder).take(), DataFolderLock::Taking::heldElsewhere);

    {
        // Another start's lock, moved in over the running app's.
        const QTemporaryDir elsewhere;
        DataFolderLock other(elsewhere.path());
        ASSERT_EQ(other.take(), DataFolderLock::Taking::taken);
        ASSERT_EQ(::rename(QFile::encodeName(DataFolderLock::lockFilePath(elsewhere.path())).constData(),
                           QFile::encodeName(lockFile).constData()),
                  0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return lost.count() == 1; }, processWaitMs));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return isHeldByAnApp(lockFile); }, processWaitMs));
    EXPECT_EQ(DataFolderLock(folder).take(), DataFolderLock::Taking::heldElsewhere);
    EXPECT_EQ(lost.count(), 1);
}

// The app itself on a folder it cannot use, or held from another machine: it says so in
// its window and keeps it up until the message is closed (the window's words are the
// delegate's, tested with it), and writes nothing in the folder. A FIFO in place of the
// lock, of a value file, of the crash log or of a kept-aside copy's list keeps no launch waiting: the app
// comes up, takes later starts' calls, and sweeps the picture nothing names.
TEST(OneAppPerDataFolder, TheAppComesUpOrSaysWhyOnEveryStateOfItsFolder)
{
    const auto fullDisk = [] {
        // In the app's process only: no file of it grows.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    };
    const struct
    {
        const char *state;
        std::function<void(const QString &folder)> prepare;
        std::function<void()> inTheApp;
        // What the app says; nothing when it comes up.
        QByteArray says;
        // What it keeps aside.
        QString keptAsideAs;
        // Whether its launch sweeps: not while a value could not be read.
        bool sweeps = true;
        // A machine without an id is known by its host name alone.
        bool needsMachineId = false;
    } states[] = {
        {"a file in place of the folder",
         [](const QString &folder) {
             QFile file(folder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a folder");
         },
         {},
         systemText(ENOTDIR).toUtf8(),
         {}},
        {"a full disk", leaveEarlierEvents, fullDisk, systemText(EFBIG).toUtf8(), {}},
        {"a lock from another machine",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, "far-away-laptop", 60);
         },
         {},
         "far-away-laptop",
         {}},
        {"a lock from another machine whose clock runs ahead of the folder's",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, farAway, threeMinutesAhead);
         },
         {},
         farAway,
         {}},
        {"a lock naming its machine with a line end and controls that turn text around",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, nameWithControls, 60);
         },
         {},
         "\"evil-laptop\"",
         {}},
        {"a lock naming a machine with a name of 4 KiB",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, longName, 60);
         },
         {},
         '"' + longNameShown.toUtf8() + '"',
         {}},
        {"a lock from this machine whose app is gone, written before the machine was renamed",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             leaveLock(folder, "old-name", 60, QSysInfo::machineUniqueId());
         },
         {},
         {},
         {},
         true,
         true},
        {"a FIFO in place of the lock",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             makeFifo(DataFolderLock::lockFilePath(folder));
         },
         {},
         {},
         u"vesk.lock.unreadable.1"_s},
        {"a link to nowhere in place of the lock",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             makeSymbolicLink("nowhere", DataFolderLock::lockFilePath(folder));
         },
         {},
         {},
         u"vesk.lock.unreadable.1"_s},
        {"a FIFO in place of a value file",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             ASSERT_TRUE(QDir().mkpath(folder + u"/Defaults"_s));
             makeFifo(folder + u"/Defaults/sessionCount.value"_s);
         },
         {},
         {},
         u"Defaults/sessionCount.value.unreadable.1"_s,
         false},
        {"a FIFO in place of the crash log",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             makeFifo(QDir(folder).filePath(u"crash.log"_s));
         },
         {},
         {},
         {}},
        {"a FIFO in place of a kept-aside copy's list",
         [](const QString &folder) {
             leaveEarlierEvents(folder);
             ASSERT_TRUE(QDir().mkpath(folder + u"/Defaults"_s));
             QFile copy(folder + u"/Defaults/textToImageArtModels.value.unreadable.1"_s);
             ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
             makeFifo(copy.fileName() + u".names"_s);
         },
         {},
         {},
         {}},
    };
    for (const auto &state : states) {
        SCOPED_TRACE(state.state);
        if (state.needsMachineId && QSysInfo::machineUniqueId().isEmpty()) {
            continue;
        }
        const QTemporaryDir base;
        const QString folder = QDir(base.path()).filePath(u"data"_s);
        state.prepare(folder);
        const QMap<QString, QByteArray> before = contentsOf(base.path());
        // A picture nothing names, old enough for the launch's sweep.
        const QString orphan = QDir(folder).filePath(
            u"Documents/Results/"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s);
        if (state.says.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(orphan).path()));
            QFile file(orphan);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
        }

        AppProcess app(folder, state.inTheApp);
        if (state.says.isEmpty()) {
            const QString keptAside = QDir(folder).filePath(state.keptAsideAs);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return listensOn(folder) && (state.keptAsideAs.isEmpty() || standsThere(keptAside)) &&
                           (!state.sweeps || !QFileInfo::exists(orphan));
                },
                processWaitMs))
                << app.process().readAllStandardError().toStdString();
            QFile events(QDir(folder).filePath(u"analytics.jsonl"_s));
            EXPECT_TRUE(events.open(QIODevice::ReadOnly) && events.readAll().startsWith(earlierEvents));
            continue;
        }
        QByteArray said;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                said += app.process().readAllStandardError();
                return said.contains(state.says) || app.process().state() == QProcess::NotRunning;
            },
            processWaitMs));
        EXPECT_TRUE(said.contains(state.says)) << said.toStdString();
        EXPECT_EQ(app.process().state(), QProcess::Running) << said.toStdString();
        EXPECT_EQ(contentsOf(base.path()), before);
    }
}

// A file that another process holds a lease on (a Samba or NFS server does, for a client
// that caches it) is busy, not damaged. Held for a moment at launch, the lock file, a
// value or an artwork set is read once it is free: the launch counts on from the stored
// count, sweeps the picture nothing names and keeps the one the set names, and keeps
// nothing aside.
TEST(OneAppPerDataFolder, AFileBusyAtLaunchIsReadOnceFreeAndNothingIsKeptAside)
{
    const QString folder = AppConfiguration::dataDirectory();
    const QString busyFiles[] = {u"vesk.lock"_s, u"Defaults/sessionCount.value"_s,
                                 u"Defaults/textToImageArtModels.value"_s};
    for (const QString &busyFile : busyFiles) {
        SCOPED_TRACE(busyFile.toStdString());
        ASSERT_TRUE(QDir(folder).removeRecursively());
        Defaults::setStandard(nullptr);
        // What an earlier run left: its count, an artwork whose picture is old, a picture
        // nothing names, and the lock of its app, gone since.
        const TextToImageUserArtModel artwork = ArtworkSamples::textArtwork();
        ASSERT_TRUE(GlobalVarManager::sessionCount.setWrappedValue(5).result());
        ASSERT_TRUE(GlobalVarManager::insert(artwork).result());
        Defaults::setStandard(nullptr);
        const QString named = artwork.result.artifacts.first().fileURL().toLocalFile();
        const QString orphan = QDir(FileManager::resultsDirectory())
                                   .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".jpg"_s);
        ASSERT_TRUE(QDir().mkpath(FileManager::resultsDirectory()));
        for (const QString &picture : {named, orphan}) {
            QFile file(picture);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
        }
        leaveLock(folder, thisMachine(), 60);
        const QString setFile = QDir(folder).filePath(u"Defaults/textToImageArtModels.value"_s);
        const QString countFile = QDir(folder).filePath(u"Defaults/sessionCount.value"_s);
        const QByteArray set = *fileBytes(setFile);
        const QByteArray count = *fileBytes(countFile);

        FileLease lease(QDir(folder).filePath(busyFile), std::chrono::milliseconds(300));
        ASSERT_EQ(lease.error(), 0) << systemText(lease.error()).toStdString();
        AppProcess app(folder);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return lease.isLetGo() && listensOn(folder) && fileBytes(countFile) != count &&
                       !QFileInfo::exists(orphan);
            },
            processWaitMs))
            << app.process().readAllStandardError().toStdString();

        EXPECT_TRUE(lease.wasBroken());
        EXPECT_EQ(GlobalVarManager::sessionCount.wrappedValue(), 6);
        EXPECT_EQ(fileBytes(setFile), set);
        EXPECT_TRUE(QFileInfo::exists(named));
        QDirIterator keptAside(folder, {u"*.unreadable.*"_s}, QDir::AllEntries | QDir::System | QDir::Hidden,
                               QDirIterator::Subdirectories);
        EXPECT_FALSE(keptAside.hasNext()) << keptAside.next().toStdString();
    }
}
