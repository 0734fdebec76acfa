#pragma once

#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/JsonWriter.h"
#include "Prompt.h"

#include <QList>
#include <QString>
#include <optional>

// The two JSON forms of a request: stored records keep the field names as keys; the
// backend reads snake_case (split before each capital, joined with "_", lower case:
// "textPrompts" is sent as "text_prompts").
enum class KeyStyle
{
    fieldName,
    snakeCase
};

// The eleven fields that every request record carries, sent or stored, and their JSON
// form in either key style. Each record derives from it and writes and reads its own
// further fields itself, since those differ between the records.
struct RequestFields
{
    // One request field's key in both styles.
    struct Key
    {
        const char *fieldName;
        const char *snakeCase;

        QLatin1StringView in(KeyStyle style) const
        {
            return QLatin1StringView(style == KeyStyle::fieldName ? fieldName : snakeCase);
        }
    };

    // The keys of the fields that only some records carry.
    static constexpr Key initImageKey{"initImage", "init_image"};
    static constexpr Key imageStrengthKey{"imageStrength", "image_strength"};

    std::optional<QString> translatedPrompt;
    QList<Prompt> textPrompts;
    qint64 height = 0;
    qint64 width = 0;
    std::optional<qint64> cfgScale;
    std::optional<QString> clipGuidancePreset;
    std::optional<QString> sampler;
    qint64 samples = 1;
    std::optional<qint64> seed;
    std::optional<qint64> steps;
    std::optional<QString> stylePreset;

    // Writes the eleven fields into the open object; an absent optional is left out, never null.
    void writeFields(JsonWriter &json, KeyStyle style) const;
    // Reads the eleven fields; a failure marks the reader.
    void readFields(JsonReader &reader, KeyStyle style);

    friend bool operator==(const RequestFields &, const RequestFields &) = default;
};
