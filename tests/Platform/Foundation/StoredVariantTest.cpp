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

// Every kind of value the defaults wrappers store comes back as it was, in a dictionary too.
TEST(StoredVariant, EveryKindTheAppStoresComesBack)
{
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);
    const QVariant values[] = {
        true,
        false,
        QVariant::fromValue(char(-3)),
        QVariant::fromValue(qint8(-7)),
        QVariant::fromValue(quint8(200)),
        QVariant::fromValue(short(-300)),
        QVariant::fromValue(ushort(60000)),
        -5,
        5u,
        QVariant::fromValue(long(-9)),
        QVariant::fromValue(ulong(9)),
        qint64(-9'007'199'254'740'993),
        std::numeric_limits<quint64>::max(),
        0.1f,
        0.1,
        QStringLiteral("Sí ✓ 🙂"),
        QString(),
        QByteArray(R"([{"id":"A"}])"),
        QByteArray("\x00\xff", 2),
        QByteArray(""),
        QByteArray(),
        QUrl(QStringLiteral("https://example.org/a b")),
        moment,
        moment.toLocalTime(),
        moment.toOffsetFromUtc(3600),
        QDateTime(),
        QVariantList{1, QStringLiteral("two"), QVariantList{3.5}},
        QVariantList{},
        QVariantMap{{QStringLiteral("a"), 1},
                    {QStringLiteral("b"), QVariantMap{{QStringLiteral("c"), true}}}},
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

// A date in a zone at a fixed offset (UTC among them) comes back at that offset, showing
// the same time of day, wherever it is in the value; the zone's name is never looked up, so
// a name that is no zone at all costs nothing.
TEST(StoredVariant, ADateInAZoneAtAFixedOffsetComesBackAtThatOffset)
{
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);
    const struct
    {
        QTimeZone zone;
        const char *shown;
    } cases[] = {
        {QTimeZone::utc(), "2025-12-01T16:00:00.250Z"},
        {QTimeZone(7200), "2025-12-01T18:00:00.250+02:00"},
        {QTimeZone(-34200), "2025-12-01T06:30:00.250-09:30"},
        {QTimeZone(20700), "2025-12-01T21:45:00.250+05:45"},
        {QTimeZone("No/Such/Zone", 3600, QStringLiteral("Vesk"), QStringLiteral("VSK")),
         "2025-12-01T17:00:00.250+01:00"},
    };
    for (const auto &c : cases) {
        const QDateTime inZone = moment.toTimeZone(c.zone);
        ASSERT_EQ(inZone.timeSpec(), Qt::TimeZone) << c.shown;
        const std::optional<QVariant> read = StoredVariant::read(StoredVariant::bytes(inZone));
        ASSERT_TRUE(read.has_value()) << c.shown;
        EXPECT_EQ(read->toDateTime().toString(Qt::ISODateWithMs), QString::fromLatin1(c.shown));
        const QVariant nested[] = {
            QVariantList{moment, inZone, QVariantList{inZone}, moment},
            QVariantMap{{QStringLiteral("at"), inZone}, {QStringLiteral("then"), inZone.addDays(1)}},
        };
        for (const QVariant &value : nested) {
            EXPECT_EQ(StoredVariant::read(StoredVariant::bytes(value)), value)
                << c.shown << " in a " << value.typeName();
        }
    }
}

// A date in a zone named by a place, even deep inside a list or dictionary, and any kind the
// wrappers never store, is damage or a crafted file: Qt's reader is never asked for it (it
// would open the zone's file, by any name).
TEST(StoredVariant, ADateInANamedZoneOrAnyOtherKindIsNotRead)
{
    const QDateTime inBerlin =
        QDateTime(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC).toTimeZone(QTimeZone("Europe/Berlin"));
    ASSERT_TRUE(inBerlin.isValid());
    const QVariant values[] = {
        inBerlin,
        QVariantList{1, QVariantList{inBerlin}},
        QVariantMap{{QStringLiteral("a"), true}, {QStringLiteral("b"), inBerlin}},
        QStringList{QStringLiteral("A.jpg")},
        QPoint(1, 2),
        QBitArray(3, true),
        QVariantList{QPoint(1, 2)},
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
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0), Qt::UTC);
    const QByteArray value = StoredVariant::bytes(QVariantMap{
        {QStringLiteral("text"), QStringLiteral("Sí ✓")},
        {QStringLiteral("list"), QVariantList{1, QByteArray(R"([{"id":"A"}])"), 2.5}},
        {QStringLiteral("date"), moment.toTimeZone(QTimeZone(7200))},
    });
    const QByteArray dateBefore = streamed(quint32(QMetaType::QDateTime), qint8(0), qint64(0), quint32(0));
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
        {"a text of an odd number of bytes",
         streamed(quint32(QMetaType::QString), qint8(0), quint32(3), "abc")},
        {"a date in no known time form", dateBefore + streamed(qint8(4))},
        {"a date in a zone of no known form",
         dateBefore + streamed(qint8(Qt::TimeZone), QStringLiteral("OffsetFromUTC"), QStringLiteral("UTC"),
                               qint32(0), QString(), QString(), qint32(0), QString())},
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
