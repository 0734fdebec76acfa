#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <cstring>
#include <optional>
#include <vector>

// Writes compact JSON text straight into bytes. Records write themselves through it:
// it is several times faster than building QJsonObjects, which matters for stored
// sets of thousands of artworks that are written whole on every change. Numbers and
// texts go straight into the bytes, with nothing made on the heap on the way.
//
// Any text comes back unchanged from a JSON reader: a lone UTF-16 surrogate (which
// typed or pasted text may hold) is written as its \u escape, not replaced.
class JsonWriter
{
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Names the next value inside an object.
    JsonWriter &key(QLatin1StringView name);

    void value(const QString &text);
    // Text already in UTF-8 (base64 of a picture, say): copied, with only JSON's own
    // characters escaped.
    void value(QUtf8StringView text);
    void value(qint64 number);
    void value(int number) { value(static_cast<qint64>(number)); }
    // A number that is not finite has no JSON form: it marks the text as failed.
    void value(double number);
    void value(bool flag);
    // A UUID in the stored form: its canonical text in upper case, without braces.
    void value(const QUuid &uuid);
    void null();

    template <typename T>
    void member(QLatin1StringView name, const T &memberValue)
    {
        key(name);
        value(memberValue);
    }
    // An absent optional member is left out, never written as null.
    template <typename T>
    void member(QLatin1StringView name, const std::optional<T> &memberValue)
    {
        if (memberValue) {
            member(name, *memberValue);
        }
    }

    // False when a value could not be written.
    bool ok() const { return m_ok; }
    const QByteArray &bytes() const { return m_bytes; }

    // The JSON object a record writes, for code that wants a QJsonObject.
    template <typename Record>
    static QJsonObject objectOf(const Record &record)
    {
        JsonWriter writer;
        record.write(writer);
        return parsedObject(writer.bytes());
    }

private:
    static QJsonObject parsedObject(const QByteArray &bytes);
    void separate();
    // Makes room for `count` more bytes at the end and returns where they go.
    char *extend(qsizetype count);
    void append(const char *text, qsizetype size)
    {
        // An empty view may have no data at all, which memcpy must not see.
        if (size > 0) {
            std::memcpy(extend(size), text, size_t(size));
        }
    }
    void append(char c) { *extend(1) = c; }
    template <qsizetype N>
    void appendLiteral(const char (&text)[N])
    {
        append(text, N - 1);
    }
    // Escapes `unit` (a quote, a backslash, a control or a surrogate) at `out`; returns
    // the end of what it wrote.
    static char *writeEscape(char *out, char16_t unit);

    QByteArray m_bytes;
    // One entry per open object or array: whether a value was written in it yet.
    std::vector<bool> m_hasValue;
    bool m_afterKey = false;
    bool m_ok = true;
};
