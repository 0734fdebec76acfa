#include "APIResponseText.h"

#include "Platform/Foundation/JsonReader.h"

std::optional<APIResponseText> APIResponseText::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    APIResponseText text;
    text.id = reader.string(QStringLiteral("id"));
    text.message = reader.string(QStringLiteral("message"));
    text.name = reader.string(QStringLiteral("name"));
    return reader.ok() ? std::optional<APIResponseText>(text) : std::nullopt;
}
