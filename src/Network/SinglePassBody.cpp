/*
 * Serves a fixed byte array forward only; it is open read-only from construction.
 */
#include "SinglePassBody.h"

#include <cstring>

SinglePassBody::SinglePassBody(QByteArray bytes, QObject *parent)
    : QIODevice(parent)
    , m_bytes(std::move(bytes))
{
    open(QIODevice::ReadOnly);
}

qint64 SinglePassBody::bytesAvailable() const
{
    // This counts the bytes not yet copied out plus QIODevice's own buffer; before any read it is
    // the whole body.
    return m_bytes.size() - m_position + QIODevice::bytesAvailable();
}

qint64 SinglePassBody::readData(char *data, qint64 maximumSize)
{
    // Never copies past the end, and at the end the count is 0.
    const qint64 count = std::min(maximumSize, m_bytes.size() - m_position);
    std::memcpy(data, m_bytes.constData() + m_position, size_t(count));
    m_position += count;
    return count;
}
