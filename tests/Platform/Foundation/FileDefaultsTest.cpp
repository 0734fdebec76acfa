#include "Platform/Foundation/FileDefaults.h"

#include "CapturedMessages.h"
#include "FileEventLog.h"
#include "FileLease.h"
#include "FolderContents.h"
#include "MemoryLimit.h"
#include "OtherUser.h"
#include "Platform/Foundation/BusyFiles.h"
#include "PrintTo.h"
#include "RemovalFailure.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

QString dataFolder()
{
    return qEnvironmentVariable("VESK_DATA_DIR");
}

QString storeFolder()
{
    return QDir(dataFolder()).filePath(QStringLiteral("TestDefaults"));
}

QString formerFile()
{
    return QDir(dataFolder()).filePath(QStringLiteral("TestDefaults.data"));
}

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

std::optional<QByteArray> fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The single file that held every value before each key had a file of its own.
void writeFormerFile(const QMap<QString, QVariant> &values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << values;
    ASSERT_TRUE(writeFile(formerFile(), bytes));
}

// A reader that keeps the stored text and counts how often it was asked.
struct CountingReader
{
    std::shared_ptr<int> calls = std::make_shared<int>(0);
    QVariant unreadable;

    Defaults::Reader reader() const
    {
        return [calls = calls, unreadable = unreadable](const QVariant &stored) {
            ++*calls;
            return Defaults::Reading{std::make_shared<const QString>(QString::fromUtf8(stored.toByteArray())),
                                     unreadable};
        };
    }
};

QString textOf(const Defaults::Decoded &decoded)
{
    return decoded ? *static_cast<const QString *>(decoded.get()) : QString();
}

// The files that took their names since the last look: each write ends so.
QStringList filesPutInPlace(FileEventLog &files)
{
    return files.takeEvents().filter(QRegularExpression(QStringLiteral("^moved-in ")));
}

// The stored text with one more letter.
Defaults::Replacement appended(const Defaults::Decoded &current, QChar letter)
{
    const QString text = textOf(current) + letter;
    return {std::make_shared<const QString>(text), text.toUtf8()};
}

const char kind = 0;

// A change that appends a letter to the stored text. Its first run holds the writer: it
// tells that it runs, then waits until the test lets it go on.
struct HeldChange
{
    QSemaphore running;
    QSemaphore goOn;
    bool ranOnce = false; // the writer's alone

    Defaults::Change appending(QChar letter)
    {
        return [this, letter](const Defaults::Decoded &current) {
            if (!std::exchange(ranOnce, true)) {
                running.release();
                goOn.acquire();
            }
            return std::optional(appended(current, letter));
        };
    }
};

// A value file's bytes: the store's header, then what the stream writes.
template <typename... Parts>
QByteArray valueFile(const Parts &...parts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << quint32(0x56534b44) << quint32(1);
    ((out << parts), ...);
    return bytes;
}

// Puts the damaged bytes where a key's file (or the former single file) belongs, beside a
// key that reads well, and starts the store on them as the app would start: the damage
// costs only the damaged key, and reading it never maps more than a few hundred megabytes.
// Written again, the key's damaged file is kept aside as it was.
void expectCostsOnlyItsKey(const QByteArray &damaged, bool inFormerFile, const std::string &what)
{
    for (const QString &file : QDir(storeFolder()).entryList({QStringLiteral("damaged.*")})) {
        QFile::remove(QDir(storeFolder()).filePath(file));
    }
    for (const QString &file : QDir(dataFolder()).entryList({QStringLiteral("TestDefaults.data*")})) {
        QFile::remove(QDir(dataFolder()).filePath(file));
    }
    if (!QFile::exists(FileDefaults::fileOf(storeFolder(), QStringLiteral("sessionCount")))) {
        FileDefaults(storeFolder()).setObject(QStringLiteral("sessionCount"), QByteArray("4"));
    }
    const QString damagedFile =
        inFormerFile ? formerFile() : FileDefaults::fileOf(storeFolder(), QStringLiteral("damaged"));
    ASSERT_TRUE(writeFile(damagedFile, damaged)) << what;
    {
        std::optional<FileDefaults> defaults;
        {
            MemoryLimit fewMegabytes(512 * 1024 * 1024);
            defaults.emplace(storeFolder(), formerFile());
            EXPECT_FALSE(defaults->object(QStringLiteral("damaged")).isValid()) << what;
            EXPECT_EQ(defaults->object(QStringLiteral("sessionCount")), QVariant(QByteArray("4"))) << what;
        }
        defaults->setObject(QStringLiteral("damaged"), QByteArray("written again"));
    }
    EXPECT_EQ(FileDefaults(storeFolder()).object(QStringLiteral("damaged")),
              QVariant(QByteArray("written again")))
        << what;
    EXPECT_EQ(fileBytes(damagedFile + QStringLiteral(".unreadable.1")), damaged) << what;
}

} // namespace

TEST(FileDefaults, DataBlobsComeBackByteForByteInTheSameAndInANewStore)
{
    QByteArray reversed = everyByteValue();
    std::reverse(reversed.begin(), reversed.end());
    const struct
    {
        const char *key;
        QByteArray blob;
    } cases[] = {
        {"allBytes", everyByteValue()},          {"allBytesReversed", reversed},
        {"nulOnly", QByteArray(3, '\0')},        {"lineBreaks", QByteArray("a\r\nb\nc\r")},
        {"json", QByteArray(R"([{"id":"A"}])")}, {"a key/with: odd characters ✓", QByteArray("odd")},
    };
    {
        FileDefaults defaults(storeFolder());
        for (const auto &c : cases) {
            defaults.setObject(QString::fromUtf8(c.key), c.blob);
            const QVariant stored = defaults.object(QString::fromUtf8(c.key));
            EXPECT_EQ(stored.typeId(), QMetaType::QByteArray) << c.key;
            EXPECT_EQ(stored.toByteArray(), c.blob) << c.key;
        }
    }
    FileDefaults reopened(storeFolder());
    for (const auto &c : cases) {
        const QVariant stored = reopened.object(QString::fromUtf8(c.key));
        EXPECT_EQ(stored.typeId(), QMetaType::QByteArray) << c.key;
        EXPECT_EQ(stored.toByteArray(), c.blob) << c.key;
    }
    EXPECT_EQ(reopened.keys().size(), std::size(cases));
}

TEST(FileDefaults, PlainValuesKeepTheirValueInANewStore)
{
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);
    const struct
    {
        const char *key;
        QVariant value;
    } cases[] = {
        {"true", true},
        {"false", false},
        {"integer", qint64(-9'007'199'254'740'993)},
        {"double", 0.1},
        {"text", QStringLiteral("Sí, ✓ 🙂")},
        {"emptyText", QString()},
        {"date", moment},
        {"dateAtAnOffset", moment.toTimeZone(QTimeZone(-12600))},
        {"url", QUrl(QStringLiteral("https://example.org/a?b=c"))},
        {"list", QVariantList{1, QStringLiteral("two"), 3.5}},
        {"dictionary", QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}}},
    };
    {
        FileDefaults defaults(storeFolder());
        for (const auto &c : cases) {
            defaults.setObject(QLatin1String(c.key), c.value);
            EXPECT_EQ(defaults.object(QLatin1String(c.key)), c.value) << c.key;
        }
    }
    FileDefaults reopened(storeFolder());
    for (const auto &c : cases) {
        const QVariant stored = reopened.object(QLatin1String(c.key));
        ASSERT_TRUE(stored.isValid()) << c.key;
        EXPECT_EQ(stored.typeId(), c.value.typeId()) << c.key;
        EXPECT_EQ(stored, c.value) << c.key;
    }
    EXPECT_TRUE(reopened.keptAsideFiles().isEmpty());
}

TEST(FileDefaults, RegisteredDefaultsAnswerOnlyWhereNothingIsStoredAndAreNeverWritten)
{
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(QStringLiteral("stored"), QByteArray("1"));
        defaults.registerDefaults(
            {{QStringLiteral("stored"), QByteArray("2")}, {QStringLiteral("registered"), 3}});
        EXPECT_EQ(defaults.object(QStringLiteral("stored")), QVariant(QByteArray("1")));
        EXPECT_EQ(defaults.object(QStringLiteral("registered")), QVariant(3));

        defaults.registerDefaults({{QStringLiteral("flag"), true}});
        defaults.setObject(QStringLiteral("flag"), false);
        defaults.removeObject(QStringLiteral("flag"));
        EXPECT_EQ(defaults.object(QStringLiteral("flag")), QVariant(true));
    }
    FileDefaults reopened(storeFolder());
    EXPECT_EQ(reopened.object(QStringLiteral("stored")), QVariant(QByteArray("1")));
    EXPECT_FALSE(reopened.object(QStringLiteral("registered")).isValid());
    EXPECT_FALSE(reopened.object(QStringLiteral("flag")).isValid());
    EXPECT_EQ(reopened.keys(), QStringList{QStringLiteral("stored")});
}

// One file per key: writing a small setting never rewrites a large value beside it.
TEST(FileDefaults, EachKeyHasAFileOfItsOwnAndAWriteTouchesOnlyThatFile)
{
    ASSERT_TRUE(QDir().mkpath(storeFolder()));
    FileDefaults defaults(storeFolder());
    defaults.setObject(QStringLiteral("textToImageArtModels"), QByteArray(1 << 20, 'x'));
    defaults.synchronize();
    FileEventLog files;
    ASSERT_TRUE(files.watch(storeFolder()));

    defaults.setObject(QStringLiteral("enableHaptics"), false);
    defaults.synchronize();

    const QStringList events = files.takeEvents();
    ASSERT_FALSE(events.isEmpty());
    for (const QString &event : events) {
        EXPECT_TRUE(event.contains(QStringLiteral("/enableHaptics.value"))) << event.toStdString();
    }
    EXPECT_TRUE(events.contains(QStringLiteral("moved-in TestDefaults/enableHaptics.value")));
    EXPECT_EQ(
        QDir(storeFolder()).entryList(QDir::Files),
        (QStringList{QStringLiteral("enableHaptics.value"), QStringLiteral("textToImageArtModels.value")}));
}

// The caller never waits for the disk: one writer does, in the order the writes were asked
// for. A value set while a change is worked out on the writer does not undo the change.
TEST(FileDefaults, WritesWaitInLineForTheWriterNotForTheCaller)
{
    HeldChange change;
    ASSERT_TRUE(QDir().mkpath(storeFolder()));
    FileDefaults defaults(storeFolder());
    FileEventLog files;
    ASSERT_TRUE(files.watch(storeFolder()));
    const QFuture<Outcome> held = defaults.changeDecodedObject(
        QStringLiteral("first"), &kind, CountingReader().reader(), change.appending(u'a'));
    change.running.acquire();

    const QFuture<Outcome> second = defaults.setObject(QStringLiteral("second"), QByteArray("2"));
    const QFuture<Outcome> set = defaults.setObject(QStringLiteral("first"), QByteArray("b"));
    EXPECT_FALSE(second.isFinished());
    EXPECT_EQ(defaults.object(QStringLiteral("second")).toByteArray(), QByteArray("2"));
    EXPECT_EQ(defaults.object(QStringLiteral("first")).toByteArray(), QByteArray("b"));
    change.goOn.release();

    EXPECT_TRUE(held.result());
    EXPECT_TRUE(second.result());
    EXPECT_TRUE(set.result());
    EXPECT_EQ(defaults.object(QStringLiteral("first")).toByteArray(), QByteArray("ba"));
    // The change is stored, then stored again on the value set meanwhile, before the writes
    // asked for after it.
    EXPECT_EQ(filesPutInPlace(files), (QStringList{QStringLiteral("moved-in TestDefaults/first.value"),
                                                   QStringLiteral("moved-in TestDefaults/first.value"),
                                                   QStringLiteral("moved-in TestDefaults/second.value"),
                                                   QStringLiteral("moved-in TestDefaults/first.value")}));
    EXPECT_EQ(FileDefaults(storeFolder()).object(QStringLiteral("first")).toByteArray(), QByteArray("ba"));
}

// The set's own write may wait behind other keys' writes for a while: a change that meets a
// value set while it ran is done only once the value with the change is on the disk.
TEST(FileDefaults, AChangeThatMeetsAValueSetMeanwhileIsDoneOnceBothAreOnTheDisk)
{
    HeldChange change;
    HeldChange otherKeysChange;
    ASSERT_TRUE(QDir().mkpath(storeFolder()));
    FileDefaults defaults(storeFolder());
    const QFuture<Outcome> changed = defaults.changeDecodedObject(
        QStringLiteral("presets"), &kind, CountingReader().reader(), change.appending(u'a'));
    change.running.acquire();
    const QFuture<Outcome> otherKey = defaults.changeDecodedObject(
        QStringLiteral("other"), &kind, CountingReader().reader(), otherKeysChange.appending(u'o'));
    const QFuture<Outcome> set = defaults.setObject(QStringLiteral("presets"), QByteArray("b"));
    change.goOn.release();

    const Outcome stored = changed.result();
    const QByteArray onDisk = FileDefaults(storeFolder()).object(QStringLiteral("presets")).toByteArray();
    otherKeysChange.goOn.release();
    EXPECT_TRUE(stored) << stored.problem().toStdString();
    EXPECT_EQ(onDisk, QByteArray("ba"));
    EXPECT_TRUE(otherKey.result());
    EXPECT_TRUE(set.result());
    EXPECT_EQ(FileDefaults(storeFolder()).object(QStringLiteral("presets")).toByteArray(), QByteArray("ba"));
}

TEST(FileDefaults, AReadAfterTheFirstNeitherTouchesTheDiskNorDecodesAgain)
{
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(QStringLiteral("presets"), QByteArray("[\"fog\"]"));
    }
    FileDefaults defaults(storeFolder());
    const CountingReader reading;
    EXPECT_EQ(textOf(defaults.decodedObject(QStringLiteral("presets"), &kind, reading.reader())),
              QStringLiteral("[\"fog\"]"));
    ASSERT_TRUE(QFile::remove(defaults.fileOf(QStringLiteral("presets"))));

    EXPECT_EQ(defaults.object(QStringLiteral("presets")).toByteArray(), QByteArray("[\"fog\"]"));
    EXPECT_EQ(textOf(defaults.decodedObject(QStringLiteral("presets"), &kind, reading.reader())),
              QStringLiteral("[\"fog\"]"));
    EXPECT_EQ(*reading.calls, 1);

    // A new value comes with its decoded form: nothing to decode either.
    defaults.setDecodedObject(QStringLiteral("presets"), &kind,
                              {std::make_shared<const QString>(QStringLiteral("rain")), QByteArray("rain")});
    EXPECT_EQ(textOf(defaults.decodedObject(QStringLiteral("presets"), &kind, reading.reader())),
              QStringLiteral("rain"));
    EXPECT_EQ(*reading.calls, 1);
}

TEST(FileDefaults, PendingWritesAreFinishedWhenTheStoreCloses)
{
    {
        FileDefaults defaults(storeFolder());
        for (int i = 0; i < 200; ++i) {
            defaults.setObject(QStringLiteral("key%1").arg(i % 20), QByteArray::number(i));
        }
    }
    FileDefaults reopened(storeFolder());
    for (int key = 0; key < 20; ++key) {
        EXPECT_EQ(reopened.object(QStringLiteral("key%1").arg(key)), QVariant(QByteArray::number(180 + key)))
            << key;
    }
}

// A folder that cannot be made stands for any write that fails. A value set is kept for the
// run, as on the phone; a change that could not be stored is never seen.
TEST(FileDefaults, AWriteThatFailsSaysSoAndAChangeThatFailsIsNeverSeen)
{
    ASSERT_TRUE(writeFile(storeFolder(), "a file where the folder should be"));
    FileDefaults defaults(storeFolder());

    const QFuture<Outcome> set = defaults.setObject(QStringLiteral("sessionCount"), QByteArray("1"));
    EXPECT_FALSE(set.result());
    // The future says why, for the log.
    EXPECT_TRUE(set.result().problem().contains(storeFolder())) << set.result().problem().toStdString();
    // As on the phone, a value set is kept for the run even when the disk refused it.
    EXPECT_EQ(defaults.object(QStringLiteral("sessionCount")).toByteArray(), QByteArray("1"));

    const CountingReader reading;
    const auto addOne = [](const Defaults::Decoded &current) {
        return std::optional(appended(current, u'1'));
    };
    EXPECT_FALSE(
        defaults.changeDecodedObject(QStringLiteral("stored"), &kind, reading.reader(), addOne).result());
    EXPECT_FALSE(defaults.object(QStringLiteral("stored")).isValid());
    EXPECT_EQ(textOf(defaults.decodedObject(QStringLiteral("stored"), &kind, reading.reader())), QString());
}

TEST(FileDefaults, TheFormerSingleFileIsMovedOverOnceWithoutReplacingNewerValues)
{
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(QStringLiteral("sessionCount"), QByteArray("9"));
    }
    writeFormerFile({{QStringLiteral("sessionCount"), QByteArray("3")},
                     {QStringLiteral("textToImageArtModels"), QByteArray("[]")},
                     {QStringLiteral("hasCompletedOnboarding"), true}});
    const QByteArray former = *fileBytes(formerFile());
    {
        FileDefaults defaults(storeFolder(), formerFile());
        EXPECT_EQ(defaults.object(QStringLiteral("textToImageArtModels")).toByteArray(), QByteArray("[]"));
        EXPECT_EQ(defaults.object(QStringLiteral("hasCompletedOnboarding")), QVariant(true));
        // Its own file, written after the former one, is the newer value.
        EXPECT_EQ(defaults.object(QStringLiteral("sessionCount")).toByteArray(), QByteArray("9"));
    }
    EXPECT_FALSE(QFile::exists(formerFile()));
    EXPECT_EQ(fileBytes(formerFile() + QStringLiteral(".migrated.1")), former);

    FileDefaults reopened(storeFolder(), formerFile());
    EXPECT_EQ(reopened.object(QStringLiteral("hasCompletedOnboarding")), QVariant(true));
    EXPECT_EQ(reopened.keys(),
              (QStringList{QStringLiteral("hasCompletedOnboarding"), QStringLiteral("sessionCount"),
                           QStringLiteral("textToImageArtModels")}));
}

// A former file whose name cannot be removed stays as it is, and the log says why: the next
// start reads it again and moves it aside then.
TEST(FileDefaults, AFormerFileThatCannotBeMovedAsideStaysForTheNextStartAndTheLogSaysWhy)
{
    const struct
    {
        const char *what;
        QByteArray bytes;
        const char *reason;
    } rows[] = {
        {"readable", {}, ".migrated.1"},
        {"damaged", QByteArrayLiteral("not a dictionary"), ".unreadable.1"},
    };
    for (const auto &row : rows) {
        QDir(storeFolder()).removeRecursively();
        for (const QString &file : QDir(dataFolder()).entryList({QStringLiteral("TestDefaults.data*")})) {
            QFile::remove(QDir(dataFolder()).filePath(file));
        }
        if (row.bytes.isEmpty()) {
            writeFormerFile({{QStringLiteral("sessionCount"), QByteArray("3")}});
        } else {
            ASSERT_TRUE(writeFile(formerFile(), row.bytes)) << row.what;
        }
        const QByteArray former = *fileBytes(formerFile());
        {
            CapturedMessages log;
            RemovalFailure appendOnlyFolder(formerFile());
            FileDefaults(storeFolder(), formerFile()).synchronize();
            EXPECT_EQ(appendOnlyFolder.failures(), 1) << row.what;
            EXPECT_EQ(log.messages().filter(QStringLiteral("a file stays where it is")).size(), 1)
                << row.what << ": " << log.messages().join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_EQ(fileBytes(formerFile()), former) << row.what;
        EXPECT_FALSE(QFile::exists(formerFile() + QLatin1String(row.reason))) << row.what;

        FileDefaults nextStart(storeFolder(), formerFile());
        nextStart.synchronize();
        EXPECT_FALSE(QFile::exists(formerFile())) << row.what;
        EXPECT_EQ(fileBytes(formerFile() + QLatin1String(row.reason)), former) << row.what;
    }
}

// Damaged files read as no value and are kept aside, each under a name of its own, so a
// second damage never replaces the first one's copy.
TEST(FileDefaults, FilesThatCannotBeReadAreKeptAsideUnderNamesOfTheirOwn)
{
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(QStringLiteral("sessionCount"), QByteArray("12"));
    }
    const QString valueFile = FileDefaults::fileOf(storeFolder(), QStringLiteral("sessionCount"));
    const QByteArray written = *fileBytes(valueFile);
    const struct
    {
        QByteArray bytes;
        const char *what;
    } damages[] = {
        {written.left(written.size() / 2), "a file cut in half"},
        {written + "trailing", "a file with bytes after its value"},
        {"[General]\nsessionCount=12\n", "a file in another format"},
    };
    int number = 0;
    for (const auto &damage : damages) {
        ++number;
        ASSERT_TRUE(writeFile(valueFile, damage.bytes));
        ASSERT_TRUE(writeFile(formerFile(), damage.bytes));
        {
            FileDefaults defaults(storeFolder(), formerFile());
            EXPECT_FALSE(defaults.object(QStringLiteral("sessionCount")).isValid()) << damage.what;
            defaults.setObject(QStringLiteral("sessionCount"), QByteArray("1"));
        }
        EXPECT_EQ(FileDefaults(storeFolder()).object(QStringLiteral("sessionCount")).toByteArray(),
                  QByteArray("1"))
            << damage.what;
        for (int earlier = 1; earlier <= number; ++earlier) {
            const QString suffix = QStringLiteral(".unreadable.%1").arg(earlier);
            EXPECT_EQ(fileBytes(valueFile + suffix), damages[earlier - 1].bytes) << damage.what << earlier;
            EXPECT_EQ(fileBytes(formerFile() + suffix), damages[earlier - 1].bytes) << damage.what << earlier;
        }
    }
}

// What a value's reader could not read is kept under keys of its own before the value is
// replaced, and later ones never take an earlier one's key.
TEST(FileDefaults, UnreadablePartsOfAValueAreKeptAsideBeforeItIsReplaced)
{
    ASSERT_TRUE(QDir().mkpath(storeFolder()));
    FileDefaults defaults(storeFolder());
    FileEventLog files;
    ASSERT_TRUE(files.watch(storeFolder()));
    for (const QByteArray &damaged : {QByteArray("first"), QByteArray("second")}) {
        defaults.setObject(QStringLiteral("set"), QByteArray("[good, ") + damaged + "]");
        CountingReader reading;
        reading.unreadable = {damaged};
        defaults.decodedObject(QStringLiteral("set"), &kind, reading.reader());
        defaults
            .changeDecodedObject(
                QStringLiteral("set"), &kind, reading.reader(),
                [](const Defaults::Decoded &) {
                    return std::optional(Defaults::Replacement{
                        std::make_shared<const QString>(QStringLiteral("[good]")), QByteArray("[good]")});
                })
            .waitForFinished();
    }
    defaults.synchronize();

    EXPECT_EQ(defaults.object(QStringLiteral("set.unreadable.1")).toByteArray(), QByteArray("first"));
    EXPECT_EQ(defaults.object(QStringLiteral("set.unreadable.2")).toByteArray(), QByteArray("second"));
    EXPECT_EQ(filesPutInPlace(files),
              (QStringList{QStringLiteral("moved-in TestDefaults/set.value"),
                           QStringLiteral("moved-in TestDefaults/set.unreadable.1.value"),
                           QStringLiteral("moved-in TestDefaults/set.value"),
                           QStringLiteral("moved-in TestDefaults/set.value"),
                           QStringLiteral("moved-in TestDefaults/set.unreadable.2.value"),
                           QStringLiteral("moved-in TestDefaults/set.value")}));
    FileDefaults reopened(storeFolder());
    EXPECT_EQ(reopened.object(QStringLiteral("set.unreadable.1")).toByteArray(), QByteArray("first"));
    EXPECT_EQ(reopened.object(QStringLiteral("set.unreadable.2")).toByteArray(), QByteArray("second"));
}

// Two readers decode the same value at once: what they find unreadable is kept aside once,
// also when the first keeps it aside while the second is still reading. A write that fails
// leaves the value's generation as it was, so the late reading finds nothing changed.
TEST(FileDefaults, AValueReadTwiceAtOnceKeepsItsUnreadablePartsAsideOnce)
{
    ASSERT_TRUE(writeFile(storeFolder(), "a file where the folder should be"));
    FileDefaults defaults(storeFolder());
    defaults.setObject(QStringLiteral("set"), QByteArray("[good, bad]"));
    CountingReader reading;
    reading.unreadable = {QByteArray("bad")};
    QSemaphore slowReaderStarted;
    QSemaphore slowReaderMayEnd;
    const Defaults::Reader slowReader = [&, read = reading.reader()](const QVariant &stored) {
        slowReaderStarted.release();
        slowReaderMayEnd.acquire();
        return read(stored);
    };
    QFuture<void> slowRead =
        QtConcurrent::run([&] { defaults.decodedObject(QStringLiteral("set"), &kind, slowReader); });
    slowReaderStarted.acquire();

    const auto keepGood = [](const Defaults::Decoded &) {
        return std::optional(Defaults::Replacement{std::make_shared<const QString>(QStringLiteral("[good]")),
                                                   QByteArray("[good]")});
    };
    EXPECT_FALSE(
        defaults.changeDecodedObject(QStringLiteral("set"), &kind, reading.reader(), keepGood).result());
    slowReaderMayEnd.release();
    slowRead.waitForFinished();
    defaults.setObject(QStringLiteral("set"), QByteArray("[other]"));

    EXPECT_EQ(defaults.keys().filter(QStringLiteral("set.unreadable.")),
              QStringList{QStringLiteral("set.unreadable.1")});
    EXPECT_EQ(defaults.object(QStringLiteral("set.unreadable.1")).toByteArray(), QByteArray("bad"));
}

// Values that could not be read may name anything, so while any could not be read at this
// start, as a whole or in part, nothing counts as everything stored: also when the damaged
// key was read before (it then holds no value). Once the key is written again its damage is
// kept aside, and the next start counts everything else as stored.
TEST(FileDefaults, EverythingStoredIsNothingWhileAnyValueCouldNotBeRead)
{
    const QString damagedFile = QDir(storeFolder()).filePath(QStringLiteral("other.value"));
    const std::function<void()> nothingBefore;
    const std::function<void(FileDefaults &)> nothingWhileRunning;
    const struct
    {
        const char *what;
        std::function<void()> beforeTheStart;
        std::function<void(FileDefaults &)> whileRunning;
        bool asAnotherUser = false;
    } damages[] = {
        {"a damaged value file", [&] { writeFile(damagedFile, "C.jpg"); }, nothingWhileRunning},
        {"an empty value file", [&] { writeFile(damagedFile, {}); }, nothingWhileRunning},
        {"a value file cut by a byte",
         [&] { writeFile(damagedFile, valueFile(QVariant(QByteArray("C.jpg"))).chopped(1)); },
         nothingWhileRunning},
        {"a folder in place of a value file", [&] { QDir().mkpath(damagedFile + QStringLiteral("/C.jpg")); },
         nothingWhileRunning},
        // Never opened: its open would wait for a writer that never comes.
        {"a FIFO in place of a value file",
         [&] { ::mkfifo(QFile::encodeName(damagedFile).constData(), 0600); }, nothingWhileRunning},
        {"a value file this user may not read",
         [&] {
             writeFile(damagedFile, valueFile(QVariant(QByteArray("C.jpg"))));
             QFile::setPermissions(damagedFile, QFile::WriteOwner);
         },
         nothingWhileRunning, true},
        {"a former file that cannot be read", [] { writeFile(formerFile(), "D.jpg"); }, nothingWhileRunning},
        {"a value read only in part", nothingBefore,
         [](FileDefaults &defaults) {
             CountingReader reading;
             reading.unreadable = QByteArray("E.jpg");
             defaults.decodedObject(QStringLiteral("set"), &kind, reading.reader());
         }},
    };
    for (const auto &damage : damages) {
        for (const bool damagedKeyReadFirst : {false, true}) {
            SCOPED_TRACE(std::string(damage.what) + (damagedKeyReadFirst ? ", read first" : ""));
            QDir(storeFolder()).removeRecursively();
            for (const QString &file : QDir(dataFolder()).entryList({QStringLiteral("TestDefaults.data*")})) {
                QFile::remove(QDir(dataFolder()).filePath(file));
            }
            {
                FileDefaults defaults(storeFolder());
                defaults.setObject(QStringLiteral("set"), QByteArray("A.jpg"));
            }
            if (damage.beforeTheStart) {
                damage.beforeTheStart();
            }
            {
                std::optional<OtherUser> otherUser;
                if (damage.asAnotherUser) {
                    otherUser.emplace(dataFolder(), QStringList{});
                }
                FileDefaults defaults(storeFolder(), formerFile());
                if (damagedKeyReadFirst) {
                    EXPECT_FALSE(defaults.object(QStringLiteral("other")).isValid());
                }
                if (damage.whileRunning) {
                    damage.whileRunning(defaults);
                }
                EXPECT_EQ(defaults.everythingStored(), std::nullopt);
                // Written again, the key keeps aside what could not be read.
                defaults.setObject(QStringLiteral("set"), QByteArray("A.jpg"));
                defaults.setObject(QStringLiteral("other"), QByteArray("written again"));
            }
            FileDefaults nextStart(storeFolder(), formerFile());
            EXPECT_EQ(nextStart.everythingStored(),
                      (QList<QVariant>{QByteArray("written again"), QByteArray("A.jpg")}));
            EXPECT_EQ(nextStart.keptAsideFiles().size(), 1);
        }
    }
}

// What earlier runs kept aside is only listed, never read, for everything stored; what this
// run keeps aside is at hand and counts. The migrated former file is no copy of anything
// unread, and neither are the lists and half-written files beside the copies.
TEST(FileDefaults, KeptAsideCopiesAreListedAndOnlyThisRunsAreCounted)
{
    QDir(storeFolder()).removeRecursively();
    const auto inStore = [](const char *name) { return QDir(storeFolder()).filePath(QLatin1String(name)); };
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(QStringLiteral("set"), QByteArray("A.jpg"));
        defaults.setObject(QStringLiteral("set.unreadable.1"), QByteArray("B.jpg"));
        EXPECT_EQ(defaults.everythingStored(), (QList<QVariant>{QByteArray("A.jpg"), QByteArray("B.jpg")}));
    }
    const QString aside[] = {inStore("set.unreadable.1.value"), inStore("other.value.unreadable.1"),
                             formerFile() + QStringLiteral(".unreadable.2")};
    for (const QString &file :
         {aside[1], aside[2], formerFile() + QStringLiteral(".migrated.1"),
          inStore("other.value.unreadable.1.names"), inStore("set.unreadable.2.value.partial-a1b2"),
          inStore("set.unreadable.x")}) {
        ASSERT_TRUE(writeFile(file, "C.jpg"));
    }

    FileDefaults defaults(storeFolder(), formerFile());
    EXPECT_EQ(defaults.everythingStored(), QList<QVariant>{QByteArray("A.jpg")});
    QStringList listed = defaults.keptAsideFiles();
    listed.sort();
    QStringList expected(std::begin(aside), std::end(aside));
    expected.sort();
    EXPECT_EQ(listed, expected);
}

// A new kept-aside key takes the number after the highest any such key has, on the disk or
// written since, however many there are: it is never found by trying one number after another.
TEST(FileDefaults, AKeptAsideKeyTakesTheNumberAfterTheHighestSoFar)
{
    QDir(storeFolder()).removeRecursively();
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(QStringLiteral("set.unreadable.7"), QByteArray("seven"));
    }
    FileDefaults defaults(storeFolder());
    const auto keepAsideOnce = [&](const QByteArray &damaged) {
        defaults.setObject(QStringLiteral("set"), QByteArray("[good, ") + damaged + "]");
        CountingReader reading;
        reading.unreadable = damaged;
        defaults.decodedObject(QStringLiteral("set"), &kind, reading.reader());
        defaults.setObject(QStringLiteral("set"), QByteArray("[good]"));
    };
    keepAsideOnce("eighth");
    defaults.setObject(QStringLiteral("set.unreadable.20"), QByteArray("twenty"));
    keepAsideOnce("twenty-first");
    defaults.synchronize();

    EXPECT_EQ(defaults.keys().filter(QStringLiteral("set.unreadable.")),
              (QStringList{QStringLiteral("set.unreadable.20"), QStringLiteral("set.unreadable.21"),
                           QStringLiteral("set.unreadable.7"), QStringLiteral("set.unreadable.8")}));
    EXPECT_EQ(defaults.object(QStringLiteral("set.unreadable.8")).toByteArray(), QByteArray("eighth"));
    EXPECT_EQ(defaults.object(QStringLiteral("set.unreadable.21")).toByteArray(), QByteArray("twenty-first"));
}

// No damage to a value file costs more than its key, however it is damaged: the other keys
// read, and the damaged file is kept aside as it was when its key is written again. The
// former single file fares the same. (What the reader accepts, down to every type and
// size a file may declare, is for StoredVariant's tests.)
TEST(FileDefaults, ADamagedValueFileCostsOnlyItsKey)
{
    const QByteArray written = valueFile(QVariant(QVariantMap{
        {QStringLiteral("text"), QStringLiteral("Sí ✓")},
        {QStringLiteral("list"), QVariantList{1, QByteArray(R"([{"id":"A"}])"), 2.5}},
        {QStringLiteral("date"), QDateTime(QDate(2025, 12, 1), QTime(16, 0), QTimeZone(3600))},
    }));
    QByteArray randomBytes(1000, '\0');
    QRandomGenerator(34).fillRange(reinterpret_cast<quint32 *>(randomBytes.data()), randomBytes.size() / 4);
    const struct
    {
        const char *what;
        QByteArray valueBytes; // after the header
    } damages[] = {
        {"random bytes", randomBytes},
        {"a bit array declaring four billion bits", QByteArray::fromHex("0000000d00ffffffff")},
        {"a list declaring four billion values", QByteArray::fromHex("0000000900ffffffff")},
        {"a text declaring two gigabytes", QByteArray::fromHex("0000000a007ffffffe")},
        {"a value of a kind the app never stores", valueFile(QVariant(QPoint(1, 2))).mid(8)},
        {"no value at all", valueFile(QVariant()).mid(8)},
    };
    for (const auto &damage : damages) {
        expectCostsOnlyItsKey(valueFile() + damage.valueBytes, false, damage.what);
        // The former file holds a dictionary of values: {"damaged": the damaged value}.
        QByteArray dictionary;
        QDataStream(&dictionary, QIODevice::WriteOnly) << quint32(1) << QStringLiteral("damaged");
        expectCostsOnlyItsKey(dictionary + damage.valueBytes, true,
                              std::string("former file: ") + damage.what);
    }
    expectCostsOnlyItsKey({}, false, "an empty file");
    expectCostsOnlyItsKey({}, true, "an empty former file");
    expectCostsOnlyItsKey(randomBytes, false, "random bytes without the header");
    for (const qsizetype size : {qsizetype(4), qsizetype(9), written.size() / 2, written.size() - 1}) {
        expectCostsOnlyItsKey(written.left(size), false, "cut to " + std::to_string(size) + " bytes");
    }
}

// A crafted value file may hold a date in a time zone named by any path: Qt's reader would
// open the file of that name (a FIFO there would hold the launch for ever), and it looks up
// the name of a zone at a fixed offset too. A date in a named zone costs only its key, like
// any other kind the app never stores; one at a fixed offset is read at that offset, its
// name unread. No file outside the store is opened.
TEST(FileDefaults, ADateInATimeZoneOpensNoFileOfItsNameAndIsReadOnlyAtAFixedOffset)
{
    QTemporaryDir outside(QDir::tempPath() + QStringLiteral("/vz-XXXXXX"));
    ASSERT_TRUE(outside.isValid());
    const QString zoneFile = outside.filePath(QStringLiteral("zone"));
    ASSERT_TRUE(writeFile(zoneFile, "TZif2"));
    // From any zone folder up to the root, then down to the file.
    const QString zone = QStringLiteral("../").repeated(16) + QDir::root().relativeFilePath(zoneFile);
    // A date, given in a time zone that the parts describe.
    const auto dateIn = [](const auto &...zone) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(QMetaType::QDateTime) << qint8(0) << QDate(2025, 12, 1).toJulianDay()
            << quint32(16 * 3600 * 1000) << qint8(Qt::TimeZone);
        (out << ... << zone);
        return bytes;
    };
    const QByteArray named = dateIn(zone);
    const QByteArray atOffset =
        dateIn(QStringLiteral("OffsetFromUtc"), zone, qint32(-3600), zone, zone, qint32(0), zone);
    QByteArray dictionary;
    QDataStream(&dictionary, QIODevice::WriteOnly) << quint32(1) << QStringLiteral("damaged");
    FileEventLog files;
    ASSERT_TRUE(files.watchWithOpens(outside.path()));

    expectCostsOnlyItsKey(valueFile() + named, false, "a date in a zone named by a path");
    expectCostsOnlyItsKey(dictionary + named, true, "former file: a date in a zone named by a path");
    ASSERT_TRUE(
        writeFile(FileDefaults::fileOf(storeFolder(), QStringLiteral("atOffset")), valueFile() + atOffset));
    EXPECT_EQ(
        FileDefaults(storeFolder()).object(QStringLiteral("atOffset")).toDateTime().toString(Qt::ISODate),
        QStringLiteral("2025-12-01T16:00:00-01:00"));

    EXPECT_EQ(files.takeEvents(), QStringList());
}

// Every value but those read apart is read as the store starts, waiting for a busy file as
// long as the making thread may, and never again: a lease taken on a value's file later is
// never met. A file still busy then (a value's, or the former single file) leaves nothing
// known: the store holds no value, writes nothing, and tells which file was busy.
TEST(FileDefaults, ValuesAreReadOnceAsTheStoreStartsAndAFileBusyPastItsWaitLeavesItUnreadAndUnwritten)
{
    const QString count = QStringLiteral("sessionCount");
    const QString set = QStringLiteral("set");
    const QString former = QStringLiteral("former");
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(count, QByteArray("12"));
        defaults.setObject(set, QByteArray("[A.jpg]"));
    }
    const QString countFile = FileDefaults::fileOf(storeFolder(), count);
    writeFormerFile({{former, QByteArray("from the former file")}});
    {
        auto letGoSoon = std::make_unique<FileLease>(countFile, std::chrono::milliseconds(20));
        ASSERT_EQ(letGoSoon->error(), 0) << std::strerror(letGoSoon->error());
        FileDefaults defaults(storeFolder(), formerFile(), {set});
        EXPECT_TRUE(letGoSoon->isLetGo());
        letGoSoon.reset();
        EXPECT_EQ(defaults.filesBusyAtStart(), QStringList());
        EXPECT_EQ(defaults.object(former), QVariant(QByteArray("from the former file")));

        FileLease takenLater(countFile, std::chrono::hours(1));
        ASSERT_EQ(takenLater.error(), 0) << std::strerror(takenLater.error());
        EXPECT_EQ(defaults.object(count), QVariant(QByteArray("12")));
        EXPECT_FALSE(takenLater.wasBroken()) << "the value's file was read again";
    }

    for (const QString &busyFile : {countFile, formerFile()}) {
        SCOPED_TRACE(busyFile.toStdString());
        writeFormerFile({{former, QByteArray("from the former file")}});
        const QMap<QString, QByteArray> before = folderContents(dataFolder());
        BusyFiles::startLaunch({.launch = std::chrono::milliseconds(100)});
        {
            FileLease lease(busyFile, std::chrono::hours(1));
            ASSERT_EQ(lease.error(), 0) << std::strerror(lease.error());
            FileDefaults defaults(storeFolder(), formerFile(), {set});
            EXPECT_EQ(defaults.filesBusyAtStart(), QStringList{busyFile});
            EXPECT_FALSE(defaults.object(count).isValid());
            EXPECT_FALSE(defaults.setObject(count, QByteArray("1")).result());
            EXPECT_FALSE(defaults.setObject(QStringLiteral("new"), QByteArray("1")).result());
            EXPECT_FALSE(defaults
                             .changeDecodedObject(set, &kind, CountingReader().reader(),
                                                  [](const Defaults::Decoded &current) {
                                                      return std::optional(appended(current, u'B'));
                                                  })
                             .result());
            EXPECT_EQ(defaults.decodedObject(set, &kind, CountingReader().reader()), nullptr);
            EXPECT_EQ(defaults.everythingStored(), std::nullopt);
        }
        EXPECT_EQ(folderContents(dataFolder()), before);
    }
}

// A key read apart is not read as the store starts, but by one read on a thread of the
// store's own the first time it is wanted: a change waits for that read outside the writer,
// so other keys are written meanwhile, and is made to what was read. A read that finds the
// file busy all the while a worker waits gives up: everything that needed the key fails and
// nothing is written over it, the other keys go on, and the key's next use reads it again.
TEST(FileDefaults, AKeyReadApartIsReadOnceAndItsChangesWaitForItOutsideTheWriter)
{
    const QString count = QStringLiteral("sessionCount");
    const QString set = QStringLiteral("set");
    {
        FileDefaults defaults(storeFolder());
        defaults.setObject(count, QByteArray("12"));
        defaults.setObject(set, QByteArray("[A.jpg]"));
    }
    const QString countFile = FileDefaults::fileOf(storeFolder(), count);
    const QString setFile = FileDefaults::fileOf(storeFolder(), set);
    const auto appending = [](QChar letter) {
        return
            [letter](const Defaults::Decoded &current) { return std::optional(appended(current, letter)); };
    };
    {
        BusyFiles::startLaunch({.worker = std::chrono::hours(1)});
        auto lease = std::make_unique<FileLease>(setFile, std::chrono::hours(1));
        ASSERT_EQ(lease->error(), 0) << std::strerror(lease->error());
        FileDefaults defaults(storeFolder(), {}, {set});
        EXPECT_FALSE(lease->wasBroken()) << "read as the store started";
        const QFuture<Outcome> changed =
            defaults.changeDecodedObject(set, &kind, CountingReader().reader(), appending(u'B'));
        ASSERT_TRUE(QTest::qWaitFor([&] { return lease->wasBroken(); }));
        const QFuture<Outcome> counted = defaults.setObject(count, QByteArray("13"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return counted.isFinished(); }));
        EXPECT_TRUE(counted.result());
        EXPECT_EQ(fileBytes(countFile), valueFile(QVariant(QByteArray("13"))));
        EXPECT_FALSE(changed.isFinished());

        lease.reset();
        EXPECT_TRUE(changed.result());
        EXPECT_EQ(defaults.object(set), QVariant(QByteArray("[A.jpg]B")));
    }

    const std::optional<QByteArray> before = fileBytes(setFile);
    BusyFiles::startLaunch({.worker = std::chrono::milliseconds(50)});
    auto lease = std::make_unique<FileLease>(setFile, std::chrono::hours(1));
    ASSERT_EQ(lease->error(), 0) << std::strerror(lease->error());
    FileDefaults defaults(storeFolder(), {}, {set});
    EXPECT_FALSE(
        defaults.changeDecodedObject(set, &kind, CountingReader().reader(), appending(u'C')).result());
    EXPECT_EQ(defaults.decodedObject(set, &kind, CountingReader().reader()), nullptr);
    EXPECT_FALSE(defaults.object(set).isValid());
    EXPECT_FALSE(defaults.setObject(set, QByteArray("written over")).result());
    EXPECT_EQ(defaults.everythingStored(), std::nullopt);
    EXPECT_TRUE(defaults.setObject(count, QByteArray("14")).result());

    lease.reset();
    EXPECT_EQ(fileBytes(setFile), before);
    EXPECT_EQ(defaults.object(set), QVariant(QByteArray("[A.jpg]B"))) << "read again at its next use";
    EXPECT_TRUE(
        defaults.changeDecodedObject(set, &kind, CountingReader().reader(), appending(u'C')).result());
    EXPECT_EQ(defaults.object(set), QVariant(QByteArray("[A.jpg]BC")));
    EXPECT_EQ(defaults.keptAsideFiles(), QStringList());
}
