#include "APIErrorModel.h"

#include "Platform/Foundation/JsonReader.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

std::optional<APIErrorModel> APIErrorModel::fromJson(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject json = document.object();
    const auto responseText = APIResponseText::fromJson(json.value("responseText"_L1));
    JsonReader reader(json);
    const qint64 statusCode = reader.integer("statusCode"_L1);
    if (!document.isObject() || !responseText || !reader.ok()) {
        return std::nullopt;
    }
    return APIErrorModel{*responseText, statusCode};
}
