/*
 * Serialises an error as compact JSON, with the id, message and name nested under responseText
 * beside the numeric statusCode; the id is a new UUID on every call.
 */
#include "BackendError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

QByteArray BackendError::toJson() const
{
    const QJsonObject responseText{
        {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("message"), message},
        {QStringLiteral("name"), name},
    };
    const QJsonObject record{
        {QStringLiteral("responseText"), responseText},
        {QStringLiteral("statusCode"), statusCode},
    };
    return QJsonDocument(record).toJson(QJsonDocument::Compact);
}
