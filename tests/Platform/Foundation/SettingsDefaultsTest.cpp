/*
 * Checks SettingsDefaults, a key-value store kept in one file, by writing through one instance and
 * reading through a fresh one opened on the same path. Values must come back with their type, byte
 * for byte. Registered defaults answer reads but never reach the file. Each write is on disk
 * before setObject returns. A file that cannot be read is kept under the same name with
 * ".unreadable" appended, and a new file is written in its place.
 */
#include "Platform/Foundation/SettingsDefaults.h"

#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString defaultsFile()
{
    // Every test opens this same path, so a fresh SettingsDefaults on it sees whatever the earlier
    // instances wrote.
    return QDir(qEnvironmentVariable("VESK_DATA_DIR")).filePath(QStringLiteral("TestDefaults.data"));
}

// All 256 byte values in order, so the blob holds NULs, line breaks, quotes and every non-ASCII
// byte.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
}

} // namespace

TEST(SettingsDefaults, DataBlobsComeBackByteForByteInTheSameAndInANewStore)
{
    QByteArray reversed = everyByteValue();
    std::reverse(reversed.begin(), reversed.end());
    // Several blobs look like syntax a settings file could contain: a byte-array marker, an ini
    // section header, JSON. Any step that parses such a blob instead of copying it would change
    // its bytes.
    const struct
    {
        const char *key;
        QByteArray blob;
    } cases[] = {
        {"allBytes", everyByteValue()},
        {"allBytesReversed", reversed},
        {"nulOnly", QByteArray(3, '\0')},
        {"lineBreaks", QByteArray("a\r\nb\nc\r")},
        {"looksLikeAnEscape", QByteArray("@ByteArray(x)\\x00\"")},
        {"looksLikeASection", QByteArray("[General]\nkey=1")},
        {"json", QByteArray(R"([{"id":"A"}])")},
    };
    {
        SettingsDefaults defaults(defaultsFile());
        for (const auto &c : cases) {
            defaults.setObject(QLatin1String(c.key), c.blob);
            // Read back first from the same instance and later from a new one, so both the
            // in-memory value and the copy in the file are checked.
            const QVariant stored = defaults.object(QLatin1String(c.key));
            EXPECT_EQ(stored.typeId(), QMetaType::QByteArray) << c.key;
            EXPECT_EQ(stored.toByteArray(), c.blob) << c.key;
        }
    }
    // Opened after the block above destroyed the writer, so only what reached the file can be
    // read.
    SettingsDefaults reopened(defaultsFile());
    for (const auto &c : cases) {
        const QVariant stored = reopened.object(QLatin1String(c.key));
        EXPECT_EQ(stored.typeId(), QMetaType::QByteArray) << c.key;
        EXPECT_EQ(stored.toByteArray(), c.blob) << c.key;
    }
}

TEST(SettingsDefaults, PlainValuesKeepTheirValueInANewStore)
{
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);
    // The cases include values a looser format could turn into another type: -(2^53 + 1), which a
    // double cannot hold; the text "true"; empty text and an empty list; and a UTC time with 250
    // milliseconds.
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
        {"textThatLooksLikeABoolean", QStringLiteral("true")},
        {"date", moment},
        {"url", QUrl(QStringLiteral("https://example.org/a?b=c"))},
        {"emptyList", QVariantList()},
        {"oneElementList", QVariantList{QStringLiteral("a")}},
        {"list", QVariantList{1, QStringLiteral("two"), 3.5}},
        {"dictionary", QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}}},
    };
    {
        SettingsDefaults defaults(defaultsFile());
        for (const auto &c : cases) {
            defaults.setObject(QLatin1String(c.key), c.value);
        }
    }
    SettingsDefaults reopened(defaultsFile());
    for (const auto &c : cases) {
        const QVariant stored = reopened.object(QLatin1String(c.key));
        ASSERT_TRUE(stored.isValid()) << c.key;
        // The type is compared as well as the value, so a value that reads back as another type
        // fails even where the two would compare equal.
        EXPECT_EQ(stored.typeId(), c.value.typeId()) << c.key;
        EXPECT_EQ(stored, c.value) << c.key;
    }
}

TEST(SettingsDefaults, RegisteredDefaultsAnswerOnlyWhereNothingIsStoredAndAreNeverWritten)
{
    {
        SettingsDefaults defaults(defaultsFile());
        defaults.setObject(QStringLiteral("stored"), 1);
        // Registered after the stored write. The stored 1 still wins over the registered 2, and
        // "registered", which has nothing stored, answers 3.
        defaults.registerDefaults({{QStringLiteral("stored"), 2}, {QStringLiteral("registered"), 3}});

        EXPECT_EQ(defaults.object(QStringLiteral("stored")), QVariant(1));
        EXPECT_EQ(defaults.object(QStringLiteral("registered")), QVariant(3));

        // A later write elsewhere must not carry the registration into the file.
        defaults.setObject(QStringLiteral("other"), true);
    }
    SettingsDefaults reopened(defaultsFile());
    EXPECT_EQ(reopened.object(QStringLiteral("stored")), QVariant(1));
    // A fresh store has no registrations, so an invalid result shows that 3 never reached the
    // file. The message prints whatever was found instead.
    EXPECT_FALSE(reopened.object(QStringLiteral("registered")).isValid())
        << reopened.object(QStringLiteral("registered")).toString().toStdString();
}

TEST(SettingsDefaults, RemovingAStoredValueBringsBackTheRegisteredDefault)
{
    {
        SettingsDefaults defaults(defaultsFile());
        defaults.registerDefaults({{QStringLiteral("flag"), true}});
        defaults.setObject(QStringLiteral("flag"), false);
        EXPECT_EQ(defaults.object(QStringLiteral("flag")), QVariant(false));

        // Removing the stored false lets the registered true answer again. Because the removal
        // also reaches the file, the reopened store finds nothing under "flag".
        defaults.removeObject(QStringLiteral("flag"));
        EXPECT_EQ(defaults.object(QStringLiteral("flag")), QVariant(true));
    }
    SettingsDefaults reopened(defaultsFile());
    EXPECT_FALSE(reopened.object(QStringLiteral("flag")).isValid());
}

TEST(SettingsDefaults, EachWriteReachesTheFileAtOnce)
{
    SettingsDefaults writer(defaultsFile());
    writer.setObject(QStringLiteral("count"), QByteArray("1"));
    // A fresh store opened after the write reads the file as it is now.
    EXPECT_EQ(SettingsDefaults(defaultsFile()).object(QStringLiteral("count")).toByteArray(),
              QByteArray("1"));
    // The second write must reach the file too, not only the first one that created the key.
    writer.setObject(QStringLiteral("count"), QByteArray("2"));
    EXPECT_EQ(SettingsDefaults(defaultsFile()).object(QStringLiteral("count")).toByteArray(),
              QByteArray("2"));
}

TEST(SettingsDefaults, TheStandardStoreIsAFileInTheDataFolder)
{
    const QString path = SettingsDefaults::standardFilePath();
    // Requiring the folder path followed by '/' places the file inside VESK_DATA_DIR, not in a
    // sibling folder whose name merely begins the same way.
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("VESK_DATA_DIR") + QLatin1Char('/')))
        << path.toStdString();

    // Writes through Defaults::standard() and reads through a separate SettingsDefaults on the
    // standard path, so both must name the same file.
    Defaults::standard().setObject(QStringLiteral("sessionCount"), QByteArray("7"));
    EXPECT_EQ(SettingsDefaults(path).object(QStringLiteral("sessionCount")).toByteArray(), QByteArray("7"));
}

TEST(SettingsDefaults, AFileThatCannotBeReadIsSetAsideNotOverwritten)
{
    {
        SettingsDefaults defaults(defaultsFile());
        defaults.setObject(QStringLiteral("textToImageArtModels"), QByteArray(R"([{"id":"A"}])"));
        defaults.setObject(QStringLiteral("sessionCount"), QByteArray("12"));
    }
    // The bytes of a real file holding two values, from which the damaged cases below are built.
    QFile file(defaultsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();

    // Three damaged files: the first half of a valid file, a valid file with bytes after its
    // values, and ini-style text.
    const struct
    {
        QByteArray bytes;
        const char *what;
    } cases[] = {
        {written.left(written.size() / 2), "a file cut in half"},
        {written + "trailing", "a file with bytes after its values"},
        {"[General]\nsessionCount=12\n", "a file in another format"},
    };
    for (const auto &c : cases) {
        // Removes the aside copy left by the previous case, so the check below sees only what this
        // case's open set aside.
        QFile::remove(defaultsFile() + QStringLiteral(".unreadable"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        {
            SettingsDefaults defaults(defaultsFile());
            // A file that fails to read yields no values at all, not the ones it could partly
            // parse.
            EXPECT_FALSE(defaults.object(QStringLiteral("sessionCount")).isValid()) << c.what;
            defaults.setObject(QStringLiteral("sessionCount"), QByteArray("1"));
        }
        // The write after the failed read left a readable file in the damaged one's place.
        EXPECT_EQ(SettingsDefaults(defaultsFile()).object(QStringLiteral("sessionCount")).toByteArray(),
                  QByteArray("1"))
            << c.what;
        QFile aside(defaultsFile() + QStringLiteral(".unreadable"));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.what;
        // The aside copy holds the damaged bytes exactly, not what was written afterwards.
        EXPECT_EQ(aside.readAll(), c.bytes) << c.what;
    }
}
