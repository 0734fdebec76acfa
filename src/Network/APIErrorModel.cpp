/*
 * Reads the backend's error record, from a JSON value or a raw reply body; a record lacking any
 * key gives none.
 */
#include "APIErrorModel.h"

#include "Platform/Foundation/JsonReader.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

std::optional<APIErrorModel> APIErrorModel::fromJson(const QJsonValue &value)
{
    const auto responseText = APIResponseText::fromJson(value.toObject().value("responseText"_L1));
    JsonReader reader(value);
    const qint64 statusCode = reader.integer("statusCode"_L1);
    if (!responseText || !reader.ok()) {
        return std::nullopt;
    }
    return APIErrorModel{*responseText, statusCode};
}

std::optional<APIErrorModel> APIErrorModel::fromJson(const QByteArray &body)
{
    // A body that is not a JSON object becomes an empty object here, and its missing keys give
    // none.
    return fromJson(QJsonDocument::fromJson(body).object());
}
