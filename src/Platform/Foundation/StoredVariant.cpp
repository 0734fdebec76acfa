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
        default:
            return false;
        }
    }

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

private:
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

    // A size, then that many bytes; the bytes themselves when they are wanted.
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
    // UTC (its seconds), or in a time zone (its identifier, and for a zone at a fixed offset
    // the offset and its names).
    bool dateTime()
    {
        const std::optional<quint8> spec = skip(8 + 4) ? byte() : std::nullopt;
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
            return timeZone();
        default:
            return false;
        }
    }

    bool timeZone()
    {
        const std::optional<QByteArrayView> identifier = sized(true);
        if (!identifier) {
            return false;
        }
        if (*identifier != utf16BigEndian(u"OffsetFromUtc")) {
            return true;
        }
        return text() && skip(4) && text() && text() && skip(4) && text();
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
};

template <typename Value>
std::optional<Value> readWhole(QByteArrayView bytes, bool (Walk::*walkOne)(int))
{
    Walk walk(bytes);
    if (!(walk.*walkOne)(0) || !walk.atEnd()) {
        return std::nullopt;
    }
    // Read in place: every size in the bytes is known to fit them now.
    const QByteArray unowned = QByteArray::fromRawData(bytes.data(), bytes.size());
    QDataStream in(unowned);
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
