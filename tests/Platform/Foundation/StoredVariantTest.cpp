#include "Platform/Foundation/StoredVariant.h"

#include "MemoryLimit.h"
#include "PrintTo.h"

#include <QBitArray>
#include <QDataStream>
#include <QDateTime>
#include <QPoint>
#include <QTimeZone>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QByteArray streamed(const auto &...parts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    (out << ... << parts);
    return bytes;
}

// Every type id Qt knows in this program, and the first id of types registered at run time.
QList<quint32> everyTypeId()
{
    QList<quint32> ids;
    for (int id = 0; id < 0x2100; ++id) {
        if (QMetaType::isRegistered(id)) {
            ids << quint32(id);
        }
    }
    return ids << quint32(QMetaType::User);
}

// A dictionary {"key": the value that the bytes hold}, as the former single file holds values.
QByteArray inDictionary(const QByteArray &valueBytes)
{
    return streamed(quint32(1), QStringLiteral("key")) + valueBytes;
}

} // namespace

// Every kind of value the app stores comes back as it was, in a dictionary too.
TEST(StoredVariant, EveryKindTheAppStoresComesBack)
{
    const QVariant values[] = {
        true, false, QByteArray(R"([{"id":"A"}])"), QByteArray("\x00\xff", 2), QByteArray(""), QByteArray(),
    };
    for (const QVariant &value : values) {
        const QByteArray bytes = StoredVariant::bytes(value);
        const std::optional<QVariant> read = StoredVariant::read(bytes);
        ASSERT_TRUE(read.has_value()) << value.typeName();
        EXPECT_EQ(read->typeId(), value.typeId()) << value.typeName();
        EXPECT_EQ(*read, value) << value.typeName();
        EXPECT_EQ(StoredVariant::readDictionary(inDictionary(bytes)),
                  (QVariantMap{{QStringLiteral("key"), value}}))
            << value.typeName();
    }
    const QVariantMap former{{QStringLiteral("hasCompletedOnboarding"), true},
                             {QStringLiteral("sessionCount"), QByteArray("3")},
                             {QStringLiteral("Sí ✓"), QByteArray()}};
    EXPECT_EQ(StoredVariant::readDictionary(streamed(former)), former);
}

// Every other kind, however plain, is damage or a crafted file. Qt's reader is never asked
// for one: a date in a named time zone, for one, has it open the zone's file, by any name.
TEST(StoredVariant, NoOtherKindIsRead)
{
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);
    const QVariant values[] = {
        QVariant::fromValue(char(-3)),
        QVariant::fromValue(quint8(200)),
        QVariant::fromValue(short(-300)),
        -5,
        5u,
        qint64(-9'007'199'254'740'993),
        std::numeric_limits<quint64>::max(),
        0.1f,
        0.1,
        QStringLiteral("Sí ✓ 🙂"),
        QString(),
        QUrl(QStringLiteral("https://example.org/a b")),
        moment,
        moment.toOffsetFromUtc(3600),
        moment.toTimeZone(QTimeZone("Europe/Berlin")),
        QVariantList{QByteArray("blob")},
        QStringList{QStringLiteral("A.jpg")},
        QVariantMap{{QStringLiteral("a"), true}},
        QPoint(1, 2),
        QBitArray(3, true),
    };
    for (const QVariant &value : values) {
        const QByteArray bytes = StoredVariant::bytes(value);
        EXPECT_EQ(StoredVariant::read(bytes), std::nullopt) << value.typeName();
        EXPECT_EQ(StoredVariant::readDictionary(inDictionary(bytes)), std::nullopt) << value.typeName();
    }
}

// Whatever type the bytes declare, and whatever sizes follow it, nothing is believed beyond
// the bytes there are and no kind the app never stores reaches Qt's reader for it (the one
// for bit arrays writes past its memory when one declares four billion bits). Run under a
// memory limit, so a size taken at its word ends the test.
TEST(StoredVariant, NoTypeOrSizeThatBytesDeclareIsTakenAtItsWord)
{
    const QByteArray absurdSizes[] = {
        QByteArray::fromHex("ffffffff7fffffffffffffff"),
        QByteArray::fromHex("7ffffffeffffffff7fffffff"),
        QByteArray::fromHex("00000001ffffffff7ffffffe"),
    };
    MemoryLimit fewHundredMegabytes(512 * 1024 * 1024);
    for (const quint32 id : everyTypeId()) {
        for (const QByteArray &sizes : absurdSizes) {
            const QByteArray bytes = streamed(id, qint8(0)) + sizes;
            EXPECT_EQ(StoredVariant::read(bytes), std::nullopt) << id << " " << sizes.toHex().toStdString();
            EXPECT_EQ(StoredVariant::readDictionary(inDictionary(bytes)), std::nullopt)
                << id << " " << sizes.toHex().toStdString();
        }
    }
}

TEST(StoredVariant, AnythingButOneWholeValueOfAKindTheAppStoresReadsAsNothing)
{
    const QByteArray value = StoredVariant::bytes(QByteArray(R"([{"id":"A"}])"));
    const QByteArray dictionary =
        streamed(QVariantMap{{QStringLiteral("flag"), true}, {QStringLiteral("set"), QByteArray("[]")}});
    QByteArray deeplyNested;
    for (int depth = 0; depth < 100000; ++depth) {
        deeplyNested += streamed(quint32(QMetaType::QVariantList), qint8(0), quint32(1));
    }
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", {}},
        {"a value with a byte after it", value + '\0'},
        {"no value at all", StoredVariant::bytes(QVariant())},
        {"a null flag that is neither 0 nor 1", streamed(quint32(QMetaType::Bool), qint8(2), qint8(1))},
        {"lists nested a hundred thousand deep", deeplyNested},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StoredVariant::read(c.bytes), std::nullopt) << c.what;
    }
    EXPECT_EQ(StoredVariant::readDictionary(dictionary + '\0'), std::nullopt);
    EXPECT_EQ(
        StoredVariant::readDictionary(streamed(quint32(1), quint32(3), "abc") + StoredVariant::bytes(true)),
        std::nullopt)
        << "a key of an odd number of bytes";
    for (qsizetype size = 0; size < value.size(); ++size) {
        EXPECT_EQ(StoredVariant::read(value.left(size)), std::nullopt) << "cut to " << size << " bytes";
    }
    for (qsizetype size = 0; size < dictionary.size(); ++size) {
        EXPECT_EQ(StoredVariant::readDictionary(dictionary.left(size)), std::nullopt)
            << "dictionary cut to " << size << " bytes";
    }
}
