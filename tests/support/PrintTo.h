#pragma once

#include "Analytics/AnalyticsParameters.h"
#include "Analytics/Event.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <ostream>

// Readable values in GoogleTest failure messages.
inline void PrintTo(const QString &value, std::ostream *os)
{
    *os << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QByteArray &value, std::ostream *os)
{
    *os << '"' << value.left(200).toStdString() << (value.size() > 200 ? "…" : "") << '"';
}

inline void PrintTo(const QSize &value, std::ostream *os)
{
    *os << value.width() << "×" << value.height();
}

inline void PrintTo(const QJsonObject &value, std::ostream *os)
{
    *os << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(Event value, std::ostream *os)
{
    *os << value.displayName().toStdString() << " (" << value.rawValue() << ')';
}

inline void PrintTo(const AnalyticsParameters &value, std::ostream *os)
{
    struct AsText
    {
        QString operator()(const QString &text) const { return u'"' + text + u'"'; }
        QString operator()(const QStringList &texts) const { return u'[' + texts.join(u", ") + u']'; }
        QString operator()(qint64 number) const { return QString::number(number); }
        QString operator()(const QUuid &uuid) const { return uuid.toString(); }
        QString operator()(const QDateTime &date) const { return date.toString(Qt::ISODateWithMs); }
    };
    *os << '{';
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        *os << (entry == value.begin() ? "" : ", ") << entry.key().toStdString() << ": "
            << std::visit(AsText(), entry.value()).toStdString();
    }
    *os << '}';
}
