#include "JsonWriter.h"

#include <QJsonDocument>
#include <QLocale>
#include <cmath>

void JsonWriter::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_hasValue.empty()) {
        if (m_hasValue.back()) {
            m_bytes.append(',');
        }
        m_hasValue.back() = true;
    }
}

void JsonWriter::beginObject()
{
    separate();
    m_bytes.append('{');
    m_hasValue.push_back(false);
}

void JsonWriter::endObject()
{
    m_bytes.append('}');
    m_hasValue.pop_back();
}

void JsonWriter::beginArray()
{
    separate();
    m_bytes.append('[');
    m_hasValue.push_back(false);
}

void JsonWriter::endArray()
{
    m_bytes.append(']');
    m_hasValue.pop_back();
}

JsonWriter &JsonWriter::key(QLatin1StringView name)
{
    separate();
    m_bytes.append('"').append(name.data(), name.size()).append("\":");
    m_afterKey = true;
    return *this;
}

void JsonWriter::value(const QString &text)
{
    separate();
    writeString(text);
}

void JsonWriter::value(qint64 number)
{
    separate();
    m_bytes.append(QByteArray::number(number));
}

void JsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        m_ok = false;
        m_bytes.append("null");
        return;
    }
    m_bytes.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
}

void JsonWriter::value(bool flag)
{
    separate();
    m_bytes.append(flag ? "true" : "false");
}

void JsonWriter::null()
{
    separate();
    m_bytes.append("null");
}

void JsonWriter::writeString(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    m_bytes.append('"');
    // Copies runs of plain characters at once and escapes quotes, backslashes and controls.
    qsizetype run = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        const auto byte = static_cast<unsigned char>(c);
        if (c != '"' && c != '\\' && byte >= 0x20) {
            continue;
        }
        m_bytes.append(utf8.constData() + run, i - run);
        run = i + 1;
        switch (c) {
        case '"':
            m_bytes.append("\\\"");
            break;
        case '\\':
            m_bytes.append("\\\\");
            break;
        case '\n':
            m_bytes.append("\\n");
            break;
        case '\r':
            m_bytes.append("\\r");
            break;
        case '\t':
            m_bytes.append("\\t");
            break;
        case '\b':
            m_bytes.append("\\b");
            break;
        case '\f':
            m_bytes.append("\\f");
            break;
        default:
            m_bytes.append("\\u00").append(hex[byte >> 4]).append(hex[byte & 0xF]);
        }
    }
    m_bytes.append(utf8.constData() + run, utf8.size() - run);
    m_bytes.append('"');
}

QJsonObject JsonWriter::parsedObject(const QByteArray &bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}
