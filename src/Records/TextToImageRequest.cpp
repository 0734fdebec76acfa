#include "TextToImageRequest.h"

#include "Records/StoredTextRequestModel.h"

void TextToImageRequest::write(JsonWriter &json) const
{
    json.beginObject();
    RequestFields::write(*this, json, KeyStyle::snakeCase);
    json.endObject();
}

std::optional<TextToImageRequest> TextToImageRequest::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    TextToImageRequest request;
    RequestFields::read(reader, request, KeyStyle::snakeCase);
    return reader.ok() ? std::optional<TextToImageRequest>(request) : std::nullopt;
}

TextToImageRequest TextToImageRequest::fromStoredRequest(const StoredTextRequestModel &storedRequest)
{
    return {storedRequest.translatedPrompt,
            storedRequest.textPrompts,
            storedRequest.height,
            storedRequest.width,
            storedRequest.cfgScale,
            storedRequest.clipGuidancePreset,
            storedRequest.sampler,
            storedRequest.samples,
            storedRequest.seed,
            storedRequest.steps,
            storedRequest.stylePreset};
}
