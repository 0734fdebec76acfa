#include "StoredVariant.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;
// Lists and dictionaries the app stores hold plain values; deeper nesting is damage, and
// following it could exhaust the stack.
constexpr int deepestNesting = 16;
// What a text or blob declares when it is null rather than empty.
constexpr quint32 nullSize = 0xffffffff;

// Walks the bytes as Qt's reader would, only to learn whether they hold what the app
// stores, down to the last byte, and never makes anything of them.
class Walk
{
public:
    explicit Walk(QByteArrayView bytes)
        : m_bytes(bytes)
    {}

    bool atEnd() const { return m_at == m_bytes.size(); }

    bool variant(int depth)
    {
        const std::optional<quint32> type = number();
        const std::optional<quint8> isNull = byte();
        if (!type || !isNull || *isNull > 1) {
            return false;
        }
        switch (*type) {
        case QMetaType::Bool:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return skip(1);
        case QMetaType::Short:
        case QMetaType::UShort:
            return skip(2);
        case QMetaType::Int:
        case QMetaType::UInt:
            return skip(4);
        // Long integers go as 64 bits, and single precision as double precision.
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Float:
        case QMetaType::Double:
            return skip(8);
        case QMetaType::QString:
            return text();
        case QMetaType::QByteArray:
        case QMetaType::QUrl: // as its encoded form, a blob
            return blob();
        case QMetaType::QDateTime:
            return dateTime();
        case QMetaType::QVariantList:
            return depth < deepestNesting && list(depth + 1);
        case QMetaType::QVariantMap:
            return depth < deepestNesting && dictionary(depth + 1);
        // Any other kind is damage or a crafted file, and Qt's reader for it is not asked.
        default:
            return false;
        }
    }

    // Text keys, each with a value.
    bool dictionary(int depth)
    {
        const std::optional<quint32> count = number();
        if (!count) {
            return false;
        }
        // Each entry takes bytes: a count beyond them runs out of bytes soon.
        for (quint32 i = 0; i < *count; ++i) {
            if (!text() || !variant(depth)) {
                return false;
            }
        }
        return true;
    }

    // The bytes for Qt's reader: those walked, each date in a zone at a fixed offset given
    // as a date at that offset.
    QByteArray readable() const
    {
        if (m_zonesAtOffsets.isEmpty()) {
            return QByteArray::fromRawData(m_bytes.data(), m_bytes.size());
        }
        QByteArray bytes;
        bytes.reserve(m_bytes.size());
        qsizetype from = 0;
        for (const ZoneAtOffset &zone : m_zonesAtOffsets) {
            bytes.append(m_bytes.sliced(from, zone.start - from)).append(char(Qt::OffsetFromUTC));
            const qsizetype offsetAt = bytes.size();
            bytes.resize(offsetAt + 4);
            qToBigEndian<qint32>(zone.offset, bytes.data() + offsetAt);
            from = zone.end;
        }
        return bytes.append(m_bytes.sliced(from));
    }

private:
    // The bytes from a date's time form to its end, for a zone at a fixed offset.
    struct ZoneAtOffset
    {
        qsizetype start;
        qsizetype end;
        qint32 offset;
    };

    qsizetype left() const { return m_bytes.size() - m_at; }

    bool skip(qsizetype count)
    {
        if (count > left()) {
            return false;
        }
        m_at += count;
        return true;
    }

    std::optional<quint8> byte()
    {
        if (left() < 1) {
            return std::nullopt;
        }
        return quint8(m_bytes[m_at++]);
    }

    std::optional<quint32> number()
    {
        if (left() < 4) {
            return std::nullopt;
        }
        const quint32 value = qFromBigEndian<quint32>(m_bytes.data() + m_at);
        m_at += 4;
        return value;
    }

    // A size, then that many bytes (UTF-16 for a text); the bytes themselves when they are
    // wanted.
    std::optional<QByteArrayView> sized(bool utf16)
    {
        const std::optional<quint32> size = number();
        if (!size) {
            return std::nullopt;
        }
        if (*size == nullSize) {
            return QByteArrayView();
        }
        const qsizetype start = m_at;
        if ((utf16 && *size % 2 != 0) || !skip(*size)) {
            return std::nullopt;
        }
        return m_bytes.sliced(start, *size);
    }

    bool text() { return sized(true).has_value(); }
    bool blob() { return sized(false).has_value(); }

    bool list(int depth)
    {
        const std::optional<quint32> count = number();
        if (!count) {
            return false;
        }
        for (quint32 i = 0; i < *count; ++i) {
            if (!variant(depth)) {
                return false;
            }
        }
        return true;
    }

    // The day, the time of day, and how the time is meant: local, UTC, at an offset from
    // UTC (its seconds), or in a time zone.
    bool dateTime()
    {
        if (!skip(8 + 4)) {
            return false;
        }
        const qsizetype start = m_at;
        const std::optional<quint8> spec = byte();
        if (!spec) {
            return false;
        }
        switch (*spec) {
        case Qt::LocalTime:
        case Qt::UTC:
            return true;
        case Qt::OffsetFromUTC:
            return skip(4);
        case Qt::TimeZone:
            return zoneAtOffset(start);
        default:
            return false;
        }
    }

    // Qt's reader looks every zone up by its name, which opens a file of that name, anywhere
    // (a FIFO there holds the launch for ever), even for a zone at a fixed offset. So only a
    // zone at a fixed offset is read, and as a date at that offset, its name never looked
    // at; a zone named by a place is refused. Such a zone is "OffsetFromUtc", then its name,
    // its offset, a long and a short name, a territory and a comment.
    bool zoneAtOffset(qsizetype start)
    {
        if (sized(true) != utf16BigEndian(u"OffsetFromUtc") || !text()) {
            return false;
        }
        const std::optional<quint32> offset = number();
        if (!offset || !text() || !text() || !skip(4) || !text()) {
            return false;
        }
        m_zonesAtOffsets.append({start, m_at, qint32(*offset)});
        return true;
    }

    static QByteArray utf16BigEndian(QStringView text)
    {
        QByteArray bytes;
        for (const QChar c : text) {
            bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        }
        return bytes;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    QList<ZoneAtOffset> m_zonesAtOffsets;
};

template <typename Value>
std::optional<Value> readWhole(QByteArrayView bytes, bool (Walk::*walkOne)(int))
{
    Walk walk(bytes);
    if (!(walk.*walkOne)(0) || !walk.atEnd()) {
        return std::nullopt;
    }
    // Every size in these bytes is known to fit them now.
    const QByteArray readable = walk.readable();
    QDataStream in(readable);
    in.setVersion(streamVersion);
    Value value;
    in >> value;
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

QByteArray StoredVariant::bytes(const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << value;
    return bytes;
}

std::optional<QVariant> StoredVariant::read(QByteArrayView bytes)
{
    std::optional<QVariant> value = readWhole<QVariant>(bytes, &Walk::variant);
    return value && value->isValid() ? value : std::nullopt;
}

std::optional<QVariantMap> StoredVariant::readDictionary(QByteArrayView bytes)
{
    return readWhole<QVariantMap>(bytes, &Walk::dictionary);
}
