#include "APIErrorModel.h"

#include "Platform/Foundation/JsonReader.h"

#include <QJsonDocument>

std::optional<APIErrorModel> APIErrorModel::fromJson(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject json = document.object();
    const auto responseText = APIResponseText::fromJson(json.value(QStringLiteral("responseText")));
    JsonReader reader(json);
    const qint64 statusCode = reader.integer(QStringLiteral("statusCode"));
    if (!document.isObject() || !responseText || !reader.ok()) {
        return std::nullopt;
    }
    return APIErrorModel{*responseText, statusCode};
}
