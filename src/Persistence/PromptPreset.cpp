/*
 * Turns a prompt preset into a JSON object of id, name and a prompts array through a JsonWriter,
 * and reads the same three members back.
 */
#include "PromptPreset.h"

#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/JsonReader.h"

using namespace Qt::StringLiterals;

void PromptPreset::write(JsonWriter &json) const
{
    json.beginObject();
    json.member("id"_L1, id);
    json.member("name"_L1, name);
    json.key("prompts"_L1);
    json.beginArray();
    for (const QString &prompt : prompts) {
        json.value(prompt);
    }
    json.endArray();
    json.endObject();
}

std::optional<PromptPreset> PromptPreset::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    PromptPreset preset;
    preset.id = reader.uuid("id"_L1);
    preset.name = reader.string("name"_L1);
    preset.prompts = reader.strings("prompts"_L1);
    // One ok() check after all three reads covers them all, so any failed member gives no preset.
    return reader.ok() ? std::optional<PromptPreset>(preset) : std::nullopt;
}
