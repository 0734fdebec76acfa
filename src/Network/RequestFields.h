#pragma once

#include "Platform/Foundation/JsonReader.h"
#include "RequestModelProtocol.h"

#include <QJsonArray>

// The two JSON forms of a request: stored records keep the field names as keys; the
// backend reads snake_case ("textPrompts" is sent as "text_prompts").
enum class KeyStyle
{
    fieldName,
    snakeCase
};

namespace RequestFields {

// A field name in the given key style: split before each upper-case letter, joined
// with "_", all lower case.
QString key(const QString &fieldName, KeyStyle style);

template <typename Value>
void insertIfPresent(QJsonObject &json, const QString &key, const std::optional<Value> &value)
{
    if (value) {
        json.insert(key, *value);
    }
}

// Writes the eleven shared fields; an absent optional is left out, never written as null.
template <RequestModelProtocol Request>
void write(const Request &request, QJsonObject &json, KeyStyle style)
{
    const auto k = [style](const char *field) { return key(QString::fromLatin1(field), style); };
    insertIfPresent(json, k("translatedPrompt"), request.translatedPrompt);
    QJsonArray prompts;
    for (const Prompt &prompt : request.textPrompts) {
        prompts.append(prompt.toJson());
    }
    json.insert(k("textPrompts"), prompts);
    json.insert(k("height"), request.height);
    json.insert(k("width"), request.width);
    insertIfPresent(json, k("cfgScale"), request.cfgScale);
    insertIfPresent(json, k("clipGuidancePreset"), request.clipGuidancePreset);
    insertIfPresent(json, k("sampler"), request.sampler);
    json.insert(k("samples"), request.samples);
    insertIfPresent(json, k("seed"), request.seed);
    insertIfPresent(json, k("steps"), request.steps);
    insertIfPresent(json, k("stylePreset"), request.stylePreset);
}

// Reads the eleven shared fields; a failure marks the reader.
template <RequestModelProtocol Request>
void read(JsonReader &reader, Request &request, KeyStyle style)
{
    const auto k = [style](const char *field) { return key(QString::fromLatin1(field), style); };
    request.translatedPrompt = reader.optionalString(k("translatedPrompt"));
    request.textPrompts = reader.list(k("textPrompts"), &Prompt::fromJson);
    request.height = reader.integer(k("height"));
    request.width = reader.integer(k("width"));
    request.cfgScale = reader.optionalInteger(k("cfgScale"));
    request.clipGuidancePreset = reader.optionalString(k("clipGuidancePreset"));
    request.sampler = reader.optionalString(k("sampler"));
    request.samples = reader.integer(k("samples"));
    request.seed = reader.optionalInteger(k("seed"));
    request.steps = reader.optionalInteger(k("steps"));
    request.stylePreset = reader.optionalString(k("stylePreset"));
}

} // namespace RequestFields
