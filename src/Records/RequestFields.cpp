/*
 * Keeps each shared request field's key in both styles and writes or reads the eleven fields
 * through them, so stored records and backend requests share one field order and one set of names.
 * Callers open and close the object themselves and add their own further fields around these
 * calls.
 */
#include "RequestFields.h"

namespace {
namespace keys {

// The first column must match the struct member's name; the second is what the backend sees, so
// "cfgScale" goes out as "cfg_scale".
constexpr RequestFields::Key translatedPrompt{"translatedPrompt", "translated_prompt"};
constexpr RequestFields::Key textPrompts{"textPrompts", "text_prompts"};
constexpr RequestFields::Key height{"height", "height"};
constexpr RequestFields::Key width{"width", "width"};
constexpr RequestFields::Key cfgScale{"cfgScale", "cfg_scale"};
constexpr RequestFields::Key clipGuidancePreset{"clipGuidancePreset", "clip_guidance_preset"};
constexpr RequestFields::Key sampler{"sampler", "sampler"};
constexpr RequestFields::Key samples{"samples", "samples"};
constexpr RequestFields::Key seed{"seed", "seed"};
constexpr RequestFields::Key steps{"steps", "steps"};
constexpr RequestFields::Key stylePreset{"stylePreset", "style_preset"};

} // namespace keys
} // namespace

void RequestFields::writeFields(JsonWriter &json, KeyStyle style) const
{
    json.member(keys::translatedPrompt.in(style), translatedPrompt);
    // The prompts go out as an array of objects, each written by Prompt::write, in list order.
    json.key(keys::textPrompts.in(style));
    json.beginArray();
    for (const Prompt &prompt : textPrompts) {
        prompt.write(json);
    }
    json.endArray();
    json.member(keys::height.in(style), height);
    json.member(keys::width.in(style), width);
    json.member(keys::cfgScale.in(style), cfgScale);
    json.member(keys::clipGuidancePreset.in(style), clipGuidancePreset);
    json.member(keys::sampler.in(style), sampler);
    json.member(keys::samples.in(style), samples);
    json.member(keys::seed.in(style), seed);
    json.member(keys::steps.in(style), steps);
    json.member(keys::stylePreset.in(style), stylePreset);
}

void RequestFields::readFields(JsonReader &reader, KeyStyle style)
{
    translatedPrompt = reader.optionalString(keys::translatedPrompt.in(style));
    textPrompts = reader.list(keys::textPrompts.in(style), &Prompt::fromJson);
    // Height, width and samples are read as plain integers; the rest as optionals, which stay
    // empty when the key is absent.
    height = reader.integer(keys::height.in(style));
    width = reader.integer(keys::width.in(style));
    cfgScale = reader.optionalInteger(keys::cfgScale.in(style));
    clipGuidancePreset = reader.optionalString(keys::clipGuidancePreset.in(style));
    sampler = reader.optionalString(keys::sampler.in(style));
    samples = reader.integer(keys::samples.in(style));
    seed = reader.optionalInteger(keys::seed.in(style));
    steps = reader.optionalInteger(keys::steps.in(style));
    stylePreset = reader.optionalString(keys::stylePreset.in(style));
}
