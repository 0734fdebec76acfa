/*
 * Gives GoogleTest PrintTo overloads so that failed assertions on Qt values and the app's own
 * types show readable text. Long contents are cut at 200 bytes or characters. JSON is printed
 * compactly, and several overloads pass their text on to the QByteArray one.
 */
#pragma once

#include "Analytics/AnalyticsParameters.h"
#include "Analytics/Event.h"
#include "Platform/Foundation/DataFolderLock.h"
#include "Records/StorageSaveError.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <ostream>

// Readable values in GoogleTest failure messages.
inline void PrintTo(const QString &value, std::ostream *os)
{
    *os << '"' << value.toStdString() << '"';
}

// Shows at most the first 200 bytes and adds an ellipsis when cut: a 300-byte array prints 200
// bytes, then "…".
inline void PrintTo(const QByteArray &value, std::ostream *os)
{
    *os << '"' << value.left(200).toStdString() << (value.size() > 200 ? "…" : "") << '"';
}

inline void PrintTo(const QStringList &value, std::ostream *os)
{
    *os << '[' << value.join(QStringLiteral(", ")).toStdString() << ']';
}

inline void PrintTo(const QSize &value, std::ostream *os)
{
    *os << value.width() << "×" << value.height();
}

inline void PrintTo(const QRect &value, std::ostream *os)
{
    *os << '(' << value.x() << ", " << value.y() << ") " << value.width() << "×" << value.height();
}

inline void PrintTo(const QRectF &rect, std::ostream *os)
{
    *os << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << "×" << rect.height() << ')';
}

inline void PrintTo(const QPointF &value, std::ostream *os)
{
    *os << '(' << value.x() << ", " << value.y() << ')';
}

inline void PrintTo(const QColor &value, std::ostream *os)
{
    *os << value.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QJsonObject &value, std::ostream *os)
{
    // Compact JSON goes through the byte array overload, so it is quoted and cut at 200 bytes.
    PrintTo(QJsonDocument(value).toJson(QJsonDocument::Compact), os);
}

inline void PrintTo(const QJsonArray &value, std::ostream *os)
{
    PrintTo(QJsonDocument(value).toJson(QJsonDocument::Compact), os);
}

inline void PrintTo(const QJsonValue &value, std::ostream *os)
{
    // QJsonDocument holds only an object or an array, so the value is wrapped in a one-element
    // array and the brackets are stripped: 3 gives [3], which prints as 3.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    *os << text.mid(1, text.size() - 2).left(200).toStdString();
}

// Converted to UTC so the same moment prints the same text whatever its time zone.
inline void PrintTo(const QDateTime &value, std::ostream *os)
{
    *os << (value.isValid() ? value.toUTC().toString(Qt::ISODateWithMs).toStdString() : "(invalid date)");
}

inline void PrintTo(const QUuid &value, std::ostream *os)
{
    *os << value.toString(QUuid::WithoutBraces).toStdString();
}

inline void PrintTo(const QUrl &value, std::ostream *os)
{
    *os << '<' << value.toString().toStdString() << '>';
}

inline void PrintTo(const QVariant &value, std::ostream *os)
{
    if (!value.isValid()) {
        *os << "(no value)";
        return;
    }
    *os << value.metaType().name() << '(';
    // Byte arrays use their own overload, so they are quoted and cut; other types print their
    // toString text, cut at 200 characters.
    if (value.typeId() == QMetaType::QByteArray) {
        PrintTo(value.toByteArray(), os);
    } else {
        *os << value.toString().left(200).toStdString();
    }
    *os << ')';
}

// Values outside the named cases print as the number they hold, such as StorageSaveError(7).
inline void PrintTo(StorageSaveError value, std::ostream *os)
{
    switch (value) {
    case StorageSaveError::savingError:
        *os << "savingError";
        return;
    case StorageSaveError::invalidBase64:
        *os << "invalidBase64";
        return;
    case StorageSaveError::notAPicture:
        *os << "notAPicture";
        return;
    }
    *os << "StorageSaveError(" << int(value) << ')';
}

inline void PrintTo(DataFolderLock::Taking value, std::ostream *os)
{
    switch (value) {
    case DataFolderLock::Taking::taken:
        *os << "taken";
        return;
    case DataFolderLock::Taking::heldElsewhere:
        *os << "heldElsewhere";
        return;
    case DataFolderLock::Taking::busy:
        *os << "busy";
        return;
    case DataFolderLock::Taking::failed:
        *os << "failed";
        return;
    }
    *os << "Taking(" << int(value) << ')';
}

inline void PrintTo(Event value, std::ostream *os)
{
    *os << value.displayName().toStdString() << " (" << value.rawValue() << ')';
}

inline void PrintTo(const AnalyticsParameters &value, std::ostream *os)
{
    // std::visit calls the operator that matches the alternative the entry holds; a text is quoted
    // and a list is bracketed.
    struct AsText
    {
        QString operator()(const QString &text) const { return u'"' + text + u'"'; }
        QString operator()(const QStringList &texts) const { return u'[' + texts.join(u", ") + u']'; }
        QString operator()(qint64 number) const { return QString::number(number); }
        QString operator()(const QUuid &uuid) const { return uuid.toString(); }
        QString operator()(const QDateTime &date) const { return date.toString(Qt::ISODateWithMs); }
    };
    *os << '{';
    // Separates entries with a comma and puts none before the first, as in {a: 1, b: "x"}.
    for (auto entry = value.begin(); entry != value.end(); ++entry) {
        *os << (entry == value.begin() ? "" : ", ") << entry.key().toStdString() << ": "
            << std::visit(AsText(), entry.value()).toStdString();
    }
    *os << '}';
}
