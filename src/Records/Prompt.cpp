/*
 * Converts a prompt to and from a JSON object holding "text" and "weight".
 */
#include "Prompt.h"

#include "Platform/Foundation/JsonReader.h"

using namespace Qt::StringLiterals;

void Prompt::write(JsonWriter &json) const
{
    json.beginObject();
    json.member("text"_L1, text);
    json.member("weight"_L1, weight);
    json.endObject();
}

std::optional<Prompt> Prompt::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    Prompt prompt;
    prompt.text = reader.string("text"_L1);
    prompt.weight = reader.optionalNumber("weight"_L1).value_or(1.0);
    // A missing "text" marks the reader, so the whole prompt reads as none.
    return reader.ok() ? std::optional<Prompt>(prompt) : std::nullopt;
}
