#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/DataFolderLock.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"

#include <QDirIterator>
#include <QLocalSocket>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <gtest/gtest.h>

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

// The app itself, started offscreen on a data folder.
class AppProcess
{
public:
    explicit AppProcess(const QString &dataFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"VESK_DATA_DIR"_s, dataFolder);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_process.setProcessEnvironment(environment);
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

bool listensOn(const QString &dataFolder)
{
    QLocalSocket socket;
    socket.connectToServer(DataFolderLock::channelName(dataFolder));
    return socket.waitForConnected(1000);
}

} // namespace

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
