#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QUuid>
#include <optional>

// Reads the members of one JSON object by the stored records' rules: a required
// member that is missing, null or of the wrong type fails the whole record; an
// optional member that is missing or null reads as absent, and of the wrong type
// fails the record too. Members nobody asks for are ignored.
class JsonReader
{
public:
    explicit JsonReader(const QJsonValue &value);

    bool ok() const { return m_ok; }
    // Marks the record as failed, for rules beyond the member types.
    void fail() { m_ok = false; }

    QString string(QLatin1StringView key);
    std::optional<QString> optionalString(QLatin1StringView key);
    qint64 integer(QLatin1StringView key);
    std::optional<qint64> optionalInteger(QLatin1StringView key);
    double number(QLatin1StringView key);
    std::optional<double> optionalNumber(QLatin1StringView key);
    QUuid uuid(QLatin1StringView key);
    QDateTime date(QLatin1StringView key);
    QStringList strings(QLatin1StringView key);

    // A required array whose elements each decode with `decode` (returning std::optional).
    template <typename Decode>
    auto list(QLatin1StringView key, Decode decode)
        -> QList<typename decltype(decode(QJsonValue()))::value_type>
    {
        QList<typename decltype(decode(QJsonValue()))::value_type> elements;
        const QJsonValue value = required(key);
        if (!value.isArray()) {
            m_ok = false;
            return elements;
        }
        const QJsonArray array = value.toArray();
        elements.reserve(array.size());
        for (const QJsonValue &element : array) {
            auto decoded = decode(element);
            if (!decoded) {
                m_ok = false;
                return {};
            }
            elements.append(std::move(*decoded));
        }
        return elements;
    }

private:
    QJsonValue required(QLatin1StringView key);
    std::optional<QJsonValue> optional(QLatin1StringView key);

    QJsonObject m_object;
    bool m_ok;
};
