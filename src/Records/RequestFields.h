#pragma once

#include "Platform/Foundation/JsonReader.h"
#include "RequestModelProtocol.h"

// The two JSON forms of a request: stored records keep the field names as keys; the
// backend reads snake_case (split before each capital, joined with "_", lower case:
// "textPrompts" is sent as "text_prompts").
enum class KeyStyle
{
    fieldName,
    snakeCase
};

namespace RequestFields {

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

inline constexpr Key translatedPrompt{"translatedPrompt", "translated_prompt"};
inline constexpr Key textPrompts{"textPrompts", "text_prompts"};
inline constexpr Key initImage{"initImage", "init_image"};
inline constexpr Key imageStrength{"imageStrength", "image_strength"};
inline constexpr Key height{"height", "height"};
inline constexpr Key width{"width", "width"};
inline constexpr Key cfgScale{"cfgScale", "cfg_scale"};
inline constexpr Key clipGuidancePreset{"clipGuidancePreset", "clip_guidance_preset"};
inline constexpr Key sampler{"sampler", "sampler"};
inline constexpr Key samples{"samples", "samples"};
inline constexpr Key seed{"seed", "seed"};
inline constexpr Key steps{"steps", "steps"};
inline constexpr Key stylePreset{"stylePreset", "style_preset"};

// Writes the eleven shared fields into the open object; an absent optional is left out, never null.
template <RequestModelProtocol Request>
void write(const Request &request, JsonWriter &json, KeyStyle style)
{
    json.member(translatedPrompt.in(style), request.translatedPrompt);
    json.key(textPrompts.in(style));
    json.beginArray();
    for (const Prompt &prompt : request.textPrompts) {
        prompt.write(json);
    }
    json.endArray();
    json.member(height.in(style), request.height);
    json.member(width.in(style), request.width);
    json.member(cfgScale.in(style), request.cfgScale);
    json.member(clipGuidancePreset.in(style), request.clipGuidancePreset);
    json.member(sampler.in(style), request.sampler);
    json.member(samples.in(style), request.samples);
    json.member(seed.in(style), request.seed);
    json.member(steps.in(style), request.steps);
    json.member(stylePreset.in(style), request.stylePreset);
}

// Reads the eleven shared fields; a failure marks the reader.
template <RequestModelProtocol Request>
void read(JsonReader &reader, Request &request, KeyStyle style)
{
    request.translatedPrompt = reader.optionalString(translatedPrompt.in(style));
    request.textPrompts = reader.list(textPrompts.in(style), &Prompt::fromJson);
    request.height = reader.integer(height.in(style));
    request.width = reader.integer(width.in(style));
    request.cfgScale = reader.optionalInteger(cfgScale.in(style));
    request.clipGuidancePreset = reader.optionalString(clipGuidancePreset.in(style));
    request.sampler = reader.optionalString(sampler.in(style));
    request.samples = reader.integer(samples.in(style));
    request.seed = reader.optionalInteger(seed.in(style));
    request.steps = reader.optionalInteger(steps.in(style));
    request.stylePreset = reader.optionalString(stylePreset.in(style));
}

} // namespace RequestFields
