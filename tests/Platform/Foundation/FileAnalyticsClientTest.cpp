#include "Platform/Foundation/FileAnalyticsClient.h"

#include "CapturedMessages.h"
#include "FileLease.h"
#include "OtherUser.h"
#include "Platform/Foundation/BusyFiles.h"
#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

const QString key = u"00112233445566778899aabbccddeeff"_s;

// Every line of the file as JSON; a line that is not whole JSON fails the test.
QList<QJsonObject> readLines(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<QJsonObject> lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        const QJsonDocument document = QJsonDocument::fromJson(line);
        EXPECT_TRUE(document.isObject()) << line.toStdString();
        lines.append(document.object());
    }
    return lines;
}

QString filePath()
{
    return FileAnalyticsClient::standardFilePath();
}

} // namespace

TEST(FileAnalyticsClient, WritesOneLinePerEventWithTheUserPropertiesOfTheMoment)
{
    {
        FileAnalyticsClient client(filePath());
        client.setTrackingSessionEvents(true);
        client.initialize(key);
        client.identify({{u"DID"_s, u"Undefined"_s}});
        client.logEvent(u"Generation Page Opened"_s, std::nullopt);
        client.identify({{u"DID"_s, u"0C4A7E52"_s}, {u"Plan"_s, u"Free"_s}});
        client.logEvent(u"Style Selected"_s, QJsonObject{{u"Style"_s, u"anime"_s}});
        client.identify({{u"Plan"_s, QJsonValue()}});
        client.logEvent(u"More Clicked"_s, QJsonObject{});
    } // the client writes what is queued before it goes

    const QList<QJsonObject> lines = readLines(filePath());
    ASSERT_EQ(lines.size(), 4);
    const QString events[] = {u"session_start"_s, u"Generation Page Opened"_s, u"Style Selected"_s,
                              u"More Clicked"_s};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(lines.at(index).value(u"event"_s).toString(), events[index]);
        EXPECT_TRUE(
            QDateTime::fromString(lines.at(index).value(u"time"_s).toString(), Qt::ISODateWithMs).isValid())
            << events[index].toStdString();
    }
    EXPECT_FALSE(lines.at(1).contains(u"properties"_s))
        << "an event without properties has none, not an empty set";
    EXPECT_EQ(lines.at(1).value(u"user_properties"_s).toObject(), (QJsonObject{{u"DID"_s, u"Undefined"_s}}));
    EXPECT_EQ(lines.at(2).value(u"properties"_s).toObject(), (QJsonObject{{u"Style"_s, u"anime"_s}}));
    EXPECT_EQ(lines.at(2).value(u"user_properties"_s).toObject(),
              (QJsonObject{{u"DID"_s, u"0C4A7E52"_s}, {u"Plan"_s, u"Free"_s}}));
    EXPECT_TRUE(lines.at(3).contains(u"properties"_s));
    EXPECT_EQ(lines.at(3).value(u"user_properties"_s).toObject(), (QJsonObject{{u"DID"_s, u"0C4A7E52"_s}}))
        << "a null value clears the property";
}

// Properties that take time to read (the keychain's answer) hold up neither the caller
// nor their order: an event logged while they are still being read carries them.
TEST(FileAnalyticsClient, PropertiesStillBeingReadComeBeforeTheEventsLoggedAfterThem)
{
    QSemaphore answer;
    std::atomic<QThread *> reader = nullptr;
    {
        FileAnalyticsClient client(filePath());
        client.initialize(key);
        client.identifyWhenRead([&] {
            reader = QThread::currentThread();
            answer.acquire();
            return QJsonObject{{u"DID"_s, u"0C4A7E52"_s}};
        });
        client.logEvent(u"Generation Page Opened"_s, std::nullopt);
        answer.release(); // the caller got here while the read was still waiting
    }

    EXPECT_NE(reader.load(), QThread::currentThread());
    const QList<QJsonObject> lines = readLines(filePath());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).value(u"user_properties"_s).toObject(), (QJsonObject{{u"DID"_s, u"0C4A7E52"_s}}));
}

TEST(FileAnalyticsClient, RecordsNothingBeforeItHasAKey)
{
    {
        FileAnalyticsClient client(filePath());
        client.logEvent(u"Early"_s, std::nullopt);
        client.initialize(QString());
        client.logEvent(u"Without Key"_s, std::nullopt);
        client.initialize(key);
        client.logEvent(u"Counted"_s, std::nullopt);
    }
    const QList<QJsonObject> lines = readLines(filePath());
    ASSERT_EQ(lines.size(), 1) << "session events are off unless asked for";
    EXPECT_EQ(lines.at(0).value(u"event"_s).toString(), u"Counted"_s);
}

TEST(FileAnalyticsClient, LinesStayWholeWhenManyThreadsLogAtOnce)
{
    constexpr int threads = 8;
    constexpr int eventsPerThread = 50;
    {
        FileAnalyticsClient client(filePath());
        client.initialize(key);
        QThreadPool loggers;
        loggers.setMaxThreadCount(threads);
        for (int thread = 0; thread < threads; ++thread) {
            loggers.start([&client, thread] {
                for (int event = 0; event < eventsPerThread; ++event) {
                    client.logEvent(u"Event %1"_s.arg(event),
                                    QJsonObject{{u"Thread"_s, thread}, {u"Text"_s, QString(200, u'x')}});
                }
            });
        }
        loggers.waitForDone();
    }

    const QList<QJsonObject> lines = readLines(filePath());
    ASSERT_EQ(lines.size(), threads * eventsPerThread);
    // Each thread's events keep their order.
    QList<int> next(threads, 0);
    for (const QJsonObject &line : lines) {
        const int thread = line.value(u"properties"_s).toObject().value(u"Thread"_s).toInt();
        EXPECT_EQ(line.value(u"event"_s).toString(), u"Event %1"_s.arg(next[thread]++));
    }
}

// Every append fails: the event is lost, the caller notices nothing, and the log says why
// the file could not be opened.
TEST(FileAnalyticsClient, AFileThatCannotBeWrittenCostsTheCallerNothingAndTheLogSaysWhy)
{
    const QString folder = QFileInfo(filePath()).path();
    const struct
    {
        const char *what;
        std::function<void()> prepare;
        bool asAnotherUser;
        QString reason;
    } cases[] = {
        {"a folder where the file should be", [] { QDir().mkpath(filePath()); }, false,
         u"not a regular file"_s},
        {"a folder this user may not write to", [&] { QDir().mkpath(folder); }, true,
         QString::fromStdString(std::generic_category().message(EACCES))},
    };
    for (const auto &failing : cases) {
        SCOPED_TRACE(failing.what);
        QDir(folder).removeRecursively();
        failing.prepare();
        CapturedMessages log;
        {
            std::optional<OtherUser> otherUser;
            if (failing.asAnotherUser) {
                otherUser.emplace(folder, QStringList{folder});
            }
            FileAnalyticsClient client(filePath());
            client.initialize(key);
            client.logEvent(u"Lost"_s, std::nullopt);
        }
        EXPECT_FALSE(QFileInfo(filePath()).isFile());
        const QStringList logged = log.messages().filter(u"could not record an event"_s);
        ASSERT_EQ(logged.size(), 1) << log.messages().join(u" | "_s).toStdString();
        EXPECT_TRUE(logged.first().contains(failing.reason)) << logged.first().toStdString();
    }
}

// A file that another program holds a lease on is busy: the writer waits for it once, as a
// worker may, and once a wait could not outlast it, the events after that one are not waited
// for again one by one: they are lost at once, so a long lease costs one wait, not a wait an
// event. Once the file is free, events are recorded again.
TEST(FileAnalyticsClient, ABusyFileIsWaitedForOnceNotOnceAnEvent)
{
    FileAnalyticsClient client(filePath());
    client.initialize(key);
    client.logEvent(u"Before"_s, std::nullopt);
    client.flush();
    {
        FileLease lease(filePath(), std::chrono::hours(1));
        ASSERT_EQ(lease.error(), 0) << std::strerror(lease.error());
        BusyFiles::startLaunch({.worker = std::chrono::milliseconds(50)});
        client.logEvent(u"Lost after a wait"_s, std::nullopt);
        client.flush();
        // From now on a wait would last as long as the lease.
        BusyFiles::startLaunch({.worker = std::chrono::hours(1)});
        client.logEvent(u"Lost at once"_s, std::nullopt);
        const auto reached = std::make_shared<std::atomic<bool>>(false);
        client.identifyWhenRead([reached] {
            *reached = true;
            return QJsonObject();
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached->load(); }));
    }
    client.logEvent(u"After"_s, std::nullopt);
    client.flush();
    QStringList recorded;
    for (const QJsonObject &line : readLines(filePath())) {
        recorded << line.value(u"event"_s).toString();
    }
    EXPECT_EQ(recorded, (QStringList{u"Before"_s, u"After"_s}));
}
