#include "Platform/Foundation/AppConfiguration.h"
#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/syscall.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int processWaitMs = 60000;

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

// The processes other than `except` that run with this drill folder in their environment.
QList<qint64> drillProcesses(const QString &drillFolder, qint64 except)
{
    const QByteArray mark = "VESK_DRILL_FOLDER=" + drillFolder.toUtf8();
    QList<qint64> found;
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool isProcess = false;
        const qint64 pid = entry.toLongLong(&isProcess);
        if (isProcess && pid != except &&
            readFile(u"/proc/%1/environ"_s.arg(pid)).value_or(QByteArray()).split('\0').contains(mark)) {
            found << pid;
        }
    }
    return found;
}

// Whether the process's main thread is blocked on a lock or a condition, not in its event loop.
bool mainThreadWaits(qint64 pid)
{
    const QByteArray call =
        readFile(u"/proc/%1/syscall"_s.arg(pid)).value_or(QByteArray()).split(' ').value(0);
    return call == QByteArray::number(SYS_futex);
}

// Gone, or a zombie that nothing reaps yet.
bool hasEnded(pid_t pid)
{
    const QByteArray status = readFile(u"/proc/%1/stat"_s.arg(pid)).value_or(QByteArray());
    return ::kill(pid, 0) != 0 || status.mid(status.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

// A new language restarts the app while an artwork is still being stored (its picture
// held before its sync to the disk, its record not written yet). The new start comes only once the old one
// has stored it, written everything and let go of the data folder, and it reads the artwork.
TEST(RestartAfterALanguageChange, TheNewStartReadsWhatTheOldOneWasStoring)
{
    const QTemporaryDir drill;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VESK_DRILL_FOLDER"_s, drill.path());
    environment.insert(u"VESK_DATA_DIR"_s, AppConfiguration::dataDirectory());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess first;
    first.setProcessEnvironment(environment);
    // The new start inherits it, and outlives the pipe a test would read it from.
    first.setStandardErrorFile(QDir(drill.path()).filePath(u"messages"_s));
    first.start(QStringLiteral(VESK_RELAUNCH_DRILL), {});
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += first.readAllStandardOutput();
            return said.contains("restarting\n") || first.state() == QProcess::NotRunning;
        },
        processWaitMs))
        << said.toStdString();
    ASSERT_TRUE(said.contains("restarting\n"));
    // The old one quits and waits for its store: no new start yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainThreadWaits(first.processId()); }, processWaitMs));
    EXPECT_EQ(drillProcesses(drill.path(), first.processId()), QList<qint64>());
    const QDir files(drill.path());

    QFile go(files.filePath(u"go"_s));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.state() == QProcess::NotRunning; }, processWaitMs));
    EXPECT_EQ(first.exitCode(), 0);
    said += first.readAllStandardOutput();
    const QRegularExpressionMatch stored =
        QRegularExpression(u"stored (\\S+)"_s).match(QString::fromUtf8(said));
    ASSERT_TRUE(stored.hasMatch()) << said.toStdString();

    ASSERT_TRUE(QTest::qWaitFor([&] { return files.exists(u"report"_s); }, processWaitMs));
    const QList<QByteArray> report = readFile(files.filePath(u"report"_s)).value_or(QByteArray()).split('\n');
    ASSERT_GE(report.size(), 2);
    EXPECT_EQ(report.at(1), "read " + stored.captured(1).toUtf8());
    // The new start ends by itself; the test's folders outlive it.
    const pid_t restarted = pid_t(report.first().mid(4).toLongLong());
    ASSERT_GT(restarted, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasEnded(restarted); }, processWaitMs));
}
