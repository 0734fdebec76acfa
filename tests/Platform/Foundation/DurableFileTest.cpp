#include "Platform/Foundation/DurableFile.h"

#include "CapturedMessages.h"
#include "FileSizeLimit.h"
#include "FolderSyncFailure.h"
#include "PrintTo.h"
#include "RemovalFailure.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <system_error>

namespace {

QString folder()
{
    return qEnvironmentVariable("VESK_DATA_DIR");
}

QString path(const char *name)
{
    return QDir(folder()).filePath(QLatin1String(name));
}

std::optional<QByteArray> bytesOf(const QString &file)
{
    QFile reader(file);
    return reader.open(QIODevice::ReadOnly) ? std::optional(reader.readAll()) : std::nullopt;
}

QStringList filesInFolder()
{
    return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList names(std::initializer_list<const char *> list)
{
    QStringList names;
    for (const char *name : list) {
        names << QLatin1String(name);
    }
    return names;
}

// Done, or a failure that says why.
testing::AssertionResult done(const Outcome &outcome)
{
    if (outcome) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << outcome.problem().toStdString();
}

} // namespace

TEST(DurableFile, AWriteReplacesTheWholeFileAndLeavesNothingBesideIt)
{
    ASSERT_TRUE(done(DurableFile::write(path("picture.jpg"), QByteArray(100000, 'a'))));
    ASSERT_TRUE(done(DurableFile::write(path("picture.jpg"), "short")));
    EXPECT_EQ(bytesOf(path("picture.jpg")), QByteArray("short"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("picture.jpg")});

    ASSERT_TRUE(done(DurableFile::copy(path("picture.jpg"), path("copy.jpg"))));
    EXPECT_EQ(bytesOf(path("copy.jpg")), QByteArray("short"));
}

// A full disk, as a file-size limit, at any point of a write: the name keeps what it held.
TEST(DurableFile, AWriteThatCannotFinishKeepsWhatTheNameHeldAndSaysWhy)
{
    const QByteArray earlier(1000, 'e');
    ASSERT_TRUE(done(DurableFile::write(path("set.value"), earlier)));
    ASSERT_TRUE(done(DurableFile::write(path("source.jpg"), QByteArray(50000, 's'))));
    for (const qsizetype size : {qsizetype(4097), qsizetype(20000), qsizetype(1 << 20)}) {
        std::optional<Outcome> write;
        std::optional<Outcome> copy;
        {
            FileSizeLimit fullDisk(4096);
            write = DurableFile::write(path("set.value"), QByteArray(size, 'n'));
            copy = DurableFile::copy(path("source.jpg"), path("set.value"));
        }
        ASSERT_FALSE(*write) << size;
        EXPECT_TRUE(write->problem().contains(QStringLiteral("File too large")))
            << write->problem().toStdString();
        EXPECT_FALSE(*copy) << size;
        EXPECT_EQ(bytesOf(path("set.value")), earlier) << size;
        EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("set.value"), QStringLiteral("source.jpg")}))
            << size;
    }
}

TEST(DurableFile, WritesWhereNoFileCanBeMadeFail)
{
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    EXPECT_FALSE(DurableFile::write(path("folder"), "x"));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_FALSE(DurableFile::write(path("missing/picture.jpg"), "x"));
    EXPECT_FALSE(DurableFile::copy(path("missing.jpg"), path("copy.jpg")));
    EXPECT_EQ(filesInFolder(), QStringList());
}

// Every copy set aside keeps its own name: a later one never replaces an earlier one.
TEST(DurableFile, CopiesMovedAsideNeverReplaceEachOther)
{
    for (const char *content : {"first", "second", "third"}) {
        ASSERT_TRUE(done(DurableFile::write(path("Defaults.data"), content)));
        const Outcome aside = DurableFile::moveAside(path("Defaults.data"), QStringLiteral("unreadable"));
        ASSERT_TRUE(done(aside));
        EXPECT_EQ(bytesOf(aside.path()), QByteArray(content));
    }
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("Defaults.data.unreadable.1"),
                                            QStringLiteral("Defaults.data.unreadable.2"),
                                            QStringLiteral("Defaults.data.unreadable.3")}));
    EXPECT_EQ(bytesOf(path("Defaults.data.unreadable.1")), QByteArray("first"));
    EXPECT_FALSE(DurableFile::moveAside(path("Defaults.data"), QStringLiteral("unreadable")));
}

// A file whose own name cannot be removed once the new one is made is not moved: it stays
// under its own name alone, and the next move that can remove the name takes the first number.
TEST(DurableFile, AMoveAsideThatCannotRemoveTheOldNameFailsAndLeavesTheFileUnderItAlone)
{
    ASSERT_TRUE(done(DurableFile::write(path("Defaults.data"), "values")));
    std::optional<Outcome> aside;
    {
        RemovalFailure appendOnlyFolder(path("Defaults.data"));
        aside = DurableFile::moveAside(path("Defaults.data"), QStringLiteral("unreadable"));
        EXPECT_EQ(appendOnlyFolder.failures(), 1);
    }
    ASSERT_FALSE(*aside);
    EXPECT_TRUE(aside->problem().contains(QStringLiteral("Operation not permitted")))
        << aside->problem().toStdString();
    EXPECT_EQ(filesInFolder(), names({"Defaults.data"}));
    EXPECT_EQ(bytesOf(path("Defaults.data")), QByteArray("values"));

    const Outcome moved = DurableFile::moveAside(path("Defaults.data"), QStringLiteral("unreadable"));
    ASSERT_TRUE(done(moved));
    EXPECT_EQ(moved.path(), path("Defaults.data.unreadable.1"));
    EXPECT_EQ(filesInFolder(), names({"Defaults.data.unreadable.1"}));
}

// Once the new name is in place, the operation is done even when the folder cannot be
// synced after it: a caller that took it back (removing a picture its record names)
// would lose more than the sync did. The failed sync is logged.
TEST(DurableFile, AFolderSyncThatFailsAfterTheNewNameIsInPlaceIsLoggedAndTheOperationIsDone)
{
    ASSERT_TRUE(done(DurableFile::write(path("source.jpg"), "picture")));
    ASSERT_TRUE(done(DurableFile::write(path("old.jpg"), "old")));
    ASSERT_TRUE(done(DurableFile::write(path("Defaults.data"), "values")));
    const struct
    {
        const char *what;
        std::function<Outcome()> operation;
        QStringList files;
    } operations[] = {
        {"write", [] { return DurableFile::write(path("written.jpg"), "written"); },
         names({"Defaults.data", "old.jpg", "source.jpg", "written.jpg"})},
        {"copy", [] { return DurableFile::copy(path("source.jpg"), path("copy.jpg")); },
         names({"Defaults.data", "copy.jpg", "old.jpg", "source.jpg", "written.jpg"})},
        {"remove", [] { return DurableFile::remove(path("old.jpg")); },
         names({"Defaults.data", "copy.jpg", "source.jpg", "written.jpg"})},
        {"move aside",
         [] { return DurableFile::moveAside(path("Defaults.data"), QStringLiteral("unreadable")); },
         names({"Defaults.data.unreadable.1", "copy.jpg", "source.jpg", "written.jpg"})},
    };
    for (const auto &operation : operations) {
        CapturedMessages log;
        FolderSyncFailure failingDisk(folder());
        const Outcome outcome = operation.operation();
        EXPECT_TRUE(done(outcome)) << operation.what;
        EXPECT_EQ(failingDisk.failures(), 1) << operation.what;
        EXPECT_EQ(filesInFolder(), operation.files) << operation.what;
        EXPECT_TRUE(log.messages().filter(QStringLiteral("cannot sync the folder")).size() == 1)
            << operation.what << " " << log.messages().join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(bytesOf(path("copy.jpg")), QByteArray("picture"));
    EXPECT_EQ(bytesOf(path("Defaults.data.unreadable.1")), QByteArray("values"));
}

// A step that fails says why in the system's words: "not a regular file" is what an open
// may find, not what a folder's sync on a disk that is gone says.
TEST(DurableFile, AStepThatFailsIsToldInTheSystemsWords)
{
    CapturedMessages log;
    {
        FolderSyncFailure goneDisk(folder(), ENXIO);
        ASSERT_TRUE(done(DurableFile::write(path("written.jpg"), "written")));
        EXPECT_EQ(goneDisk.failures(), 1);
    }
    const QStringList told = log.messages().filter(QStringLiteral("cannot sync the folder"));
    ASSERT_EQ(told.size(), 1) << log.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(told.first().endsWith(QString::fromStdString(std::generic_category().message(ENXIO))))
        << told.first().toStdString();
}
