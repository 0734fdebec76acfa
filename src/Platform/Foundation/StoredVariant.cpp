#include "StoredVariant.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;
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

    // The app stores data blobs (JSON text, and the records it kept aside) and Booleans,
    // nothing else. Any other kind, however harmless it looks, is damage or a crafted file:
    // a date in a named time zone, for one, has Qt open a file of that name.
    bool variant()
    {
        const std::optional<quint32> type = number();
        const std::optional<quint8> isNull = byte();
        if (!type || !isNull || *isNull > 1) {
            return false;
        }
        switch (*type) {
        case QMetaType::Bool:
            return skip(1);
        case QMetaType::QByteArray:
            return blob();
        default:
            return false;
        }
    }

    // Text keys, each with a value.
    bool dictionary()
    {
        const std::optional<quint32> count = number();
        if (!count) {
            return false;
        }
        // Each entry takes bytes: a count beyond them runs out of bytes soon.
        for (quint32 i = 0; i < *count; ++i) {
            if (!text() || !variant()) {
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

    // A size, then that many bytes (UTF-16 for a text).
    bool sized(bool utf16)
    {
        const std::optional<quint32> size = number();
        if (!size) {
            return false;
        }
        if (*size == nullSize) {
            return true;
        }
        return !(utf16 && *size % 2 != 0) && skip(*size);
    }

    bool text() { return sized(true); }
    bool blob() { return sized(false); }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

template <typename Value>
std::optional<Value> readWhole(QByteArrayView bytes, bool (Walk::*walkOne)())
{
    Walk walk(bytes);
    if (!(walk.*walkOne)() || !walk.atEnd()) {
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
