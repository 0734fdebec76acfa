#pragma once

#include "Persistence/StorageSaveError.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariant>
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
    PrintTo(QJsonDocument(value).toJson(QJsonDocument::Compact), os);
}

inline void PrintTo(const QJsonArray &value, std::ostream *os)
{
    PrintTo(QJsonDocument(value).toJson(QJsonDocument::Compact), os);
}

inline void PrintTo(const QJsonValue &value, std::ostream *os)
{
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    *os << text.mid(1, text.size() - 2).left(200).toStdString();
}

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
    if (value.typeId() == QMetaType::QByteArray) {
        PrintTo(value.toByteArray(), os);
    } else {
        *os << value.toString().left(200).toStdString();
    }
    *os << ')';
}

inline void PrintTo(StorageSaveError value, std::ostream *os)
{
    *os << (value == StorageSaveError::savingError ? "savingError" : "invalidBase64");
}
