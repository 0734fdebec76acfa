/*
 * Checks how FileManager lays out its folders under the folder named by VESK_DATA_DIR, how it
 * creates folders and how it screens file names. Folder creation is judged by its return value and
 * by what then stands on disk: std::nullopt means no error, and a value carries one. Every path is
 * built from the same data folder, so writeFile can put a file where a folder is expected.
 */
#include "Platform/Foundation/FileManager.h"

#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString dataFolder()
{
    return qEnvironmentVariable("VESK_DATA_DIR");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed open fails the test here but returns from writeFile only, and the message names the
    // path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace

TEST(FileManager, DocumentsLiveInTheDataFolderWithResultsAndInputsInside)
{
    const QString documents = QDir(dataFolder()).filePath(QStringLiteral("Documents"));
    EXPECT_EQ(FileManager::documentsDirectory(), documents);
    EXPECT_EQ(FileManager::resultsDirectory(), documents + QStringLiteral("/Results"));
    EXPECT_EQ(FileManager::inputsDirectory(), documents + QStringLiteral("/Inputs"));
}

TEST(FileManager, CreatesAMissingFolderWithItsParents)
{
    const QString folder = QDir(dataFolder()).filePath(QStringLiteral("Documents/Results"));
    EXPECT_EQ(FileManager::createDirectoryIfNeeded(folder), std::nullopt);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // A second call finds it there.
    EXPECT_EQ(FileManager::createDirectoryIfNeeded(folder), std::nullopt);
}

// A plain file at the folder path is not reported as an error and is not replaced; its bytes are
// read back to prove it is untouched.
TEST(FileManager, LeavesAFileThatStandsAtTheFolderPathAsItIs)
{
    const QString path = QDir(dataFolder()).filePath(QStringLiteral("Results"));
    writeFile(path, "not a folder");

    EXPECT_EQ(FileManager::createDirectoryIfNeeded(path), std::nullopt);
    EXPECT_TRUE(QFileInfo(path).isFile());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a folder"));
}

// Because a file stands at Documents, the parent of Results cannot be made, so an error value
// comes back.
TEST(FileManager, ReportsAFolderThatCannotBeMade)
{
    const QString blocker = QDir(dataFolder()).filePath(QStringLiteral("Documents"));
    writeFile(blocker, "a file where the documents folder belongs");

    const auto error = FileManager::createDirectoryIfNeeded(blocker + QStringLiteral("/Results"));
    EXPECT_TRUE(error.has_value());
}

TEST(FileManager, TakesOnlyPlainFileNamesFromStoredData)
{
    // Plain means a single name with no path in it. Any slash or backslash, an embedded NUL, the
    // empty name, "." and ".." are refused. Spaces, URL-like signs and names that only begin with
    // dots pass.
    const struct
    {
        QString name;
        bool plain;
    } cases[] = {
        {QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F.jpg"), true},
        {QStringLiteral("tempReferenceImage.jpg"), true},
        {QStringLiteral("a b#c%20?.jpg"), true},
        {QStringLiteral("..jpg"), true},
        {QStringLiteral("..."), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../x.jpg"), false},
        {QStringLiteral("a/b.jpg"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("a\\b.jpg"), false},
        {QStringLiteral("x.jpg") + QChar(u'\0') + QStringLiteral(".png"), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileManager::isPlainFileName(c.name), c.plain) << c.name.toStdString();
    }
}
