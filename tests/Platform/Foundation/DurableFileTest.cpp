#include "Platform/Foundation/DurableFile.h"

#include "FileSizeLimit.h"
#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

} // namespace

TEST(DurableFile, AWriteReplacesTheWholeFileAndLeavesNothingBesideIt)
{
    ASSERT_EQ(DurableFile::write(path("picture.jpg"), QByteArray(100000, 'a')), std::nullopt);
    ASSERT_EQ(DurableFile::write(path("picture.jpg"), "short"), std::nullopt);
    EXPECT_EQ(bytesOf(path("picture.jpg")), QByteArray("short"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("picture.jpg")});

    ASSERT_EQ(DurableFile::copy(path("picture.jpg"), path("copy.jpg")), std::nullopt);
    EXPECT_EQ(bytesOf(path("copy.jpg")), QByteArray("short"));
}

// A full disk, as a file-size limit, at any point of a write: the name keeps what it held.
TEST(DurableFile, AWriteThatCannotFinishKeepsWhatTheNameHeldAndSaysWhy)
{
    const QByteArray earlier(1000, 'e');
    ASSERT_EQ(DurableFile::write(path("set.value"), earlier), std::nullopt);
    ASSERT_EQ(DurableFile::write(path("source.jpg"), QByteArray(50000, 's')), std::nullopt);
    for (const qsizetype size : {qsizetype(4097), qsizetype(20000), qsizetype(1 << 20)}) {
        std::optional<QString> writeFailure;
        std::optional<QString> copyFailure;
        {
            FileSizeLimit fullDisk(4096);
            writeFailure = DurableFile::write(path("set.value"), QByteArray(size, 'n'));
            copyFailure = DurableFile::copy(path("source.jpg"), path("set.value"));
        }
        ASSERT_TRUE(writeFailure.has_value()) << size;
        EXPECT_TRUE(writeFailure->contains(QStringLiteral("File too large"))) << writeFailure->toStdString();
        EXPECT_TRUE(copyFailure.has_value()) << size;
        EXPECT_EQ(bytesOf(path("set.value")), earlier) << size;
        EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("set.value"), QStringLiteral("source.jpg")}))
            << size;
    }
}

TEST(DurableFile, WritesWhereNoFileCanBeMadeFail)
{
    ASSERT_TRUE(QDir().mkpath(path("folder")));
    EXPECT_TRUE(DurableFile::write(path("folder"), "x").has_value());
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_TRUE(DurableFile::write(path("missing/picture.jpg"), "x").has_value());
    EXPECT_TRUE(DurableFile::copy(path("missing.jpg"), path("copy.jpg")).has_value());
    EXPECT_EQ(filesInFolder(), QStringList());
}

// Every copy set aside keeps its own name: a later one never replaces an earlier one.
TEST(DurableFile, CopiesMovedAsideNeverReplaceEachOther)
{
    for (const char *content : {"first", "second", "third"}) {
        ASSERT_EQ(DurableFile::write(path("Defaults.data"), content), std::nullopt);
        const std::optional<QString> aside =
            DurableFile::moveAside(path("Defaults.data"), QStringLiteral("unreadable"));
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(bytesOf(*aside), QByteArray(content));
    }
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("Defaults.data.unreadable.1"),
                                            QStringLiteral("Defaults.data.unreadable.2"),
                                            QStringLiteral("Defaults.data.unreadable.3")}));
    EXPECT_EQ(bytesOf(path("Defaults.data.unreadable.1")), QByteArray("first"));
    EXPECT_EQ(DurableFile::moveAside(path("Defaults.data"), QStringLiteral("unreadable")), std::nullopt);
}
