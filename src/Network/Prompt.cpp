/*
 * Converts a weighted prompt to and from its JSON object.
 */
#include "Prompt.h"

#include "Platform/Foundation/JsonReader.h"

QJsonObject Prompt::toJson() const
{
    return QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("weight"), weight}};
}

std::optional<Prompt> Prompt::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    Prompt prompt;
    prompt.text = reader.string(QStringLiteral("text"));
    // A missing weight reads as 1.0, so an object with only "text" still parses.
    prompt.weight = reader.optionalNumber(QStringLiteral("weight")).value_or(1.0);
    return reader.ok() ? std::optional<Prompt>(prompt) : std::nullopt;
}
