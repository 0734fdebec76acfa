/*
 * Reads the descriptive part of the backend's error record; all three strings are required.
 */
#include "APIResponseText.h"

#include "Platform/Foundation/JsonReader.h"

using namespace Qt::StringLiterals;

std::optional<APIResponseText> APIResponseText::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    APIResponseText text;
    text.id = reader.string("id"_L1);
    text.message = reader.string("message"_L1);
    text.name = reader.string("name"_L1);
    // One key that fails to read fails the whole text.
    return reader.ok() ? std::optional<APIResponseText>(text) : std::nullopt;
}
