/*
 * Validates a generation request body field by field and fills a GenerationRequest. It stops at
 * the first failing field with a 400 BackendError whose name identifies that field. The order is
 * prompts, dimensions, samples, style and seed, then, for image-to-image only, the init image and
 * its strength. Optional fields that are left out keep the struct's defaults.
 */
#include "GenerationRequest.h"

#include "ArtGenerator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// The largest seed accepted, 2^32 − 1, the same top value ArtifactRenderer can draw for a random
// seed.
constexpr qint64 maximumSeed = 4294967295LL;

// An integer written as a JSON number; fractions and other types are not integers.
std::optional<qint64> integerValue(const QJsonValue &value)
{
    // QJsonValue keeps every JSON number as a double, so isDouble tests for a number; a string
    // such as "512" is refused.
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The 9e15 bound stays below 2^53, where every whole double is exact and fits a qint64. For
    // example, 512.0 passes, while 512.5 and infinity fail.
    if (!std::isfinite(number) || std::floor(number) != number || std::abs(number) > 9.0e15) {
        return std::nullopt;
    }
    return static_cast<qint64>(number);
}

BackendError badRequest(const char *name, const QString &message)
{
    return BackendError{400, QString::fromLatin1(name), message};
}

} // namespace

std::variant<GenerationRequest, BackendError> GenerationRequest::parse(Kind kind, const QByteArray &body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // Malformed JSON gives a null document, so this one test catches parse errors as well as a
    // top-level array or scalar.
    if (!document.isObject()) {
        return badRequest("invalid_json", QStringLiteral("The request body must be a JSON object."));
    }
    const QJsonObject json = document.object();
    GenerationRequest request;
    request.kind = kind;

    const QJsonArray prompts = json.value(QLatin1String("text_prompts")).toArray();
    QStringList texts;
    // One prompt with blank text or a non-number weight clears the list, so the whole request
    // fails even when other prompts are good. Weights are checked but not otherwise used.
    for (const QJsonValue &prompt : prompts) {
        const QJsonObject object = prompt.toObject();
        const QJsonValue text = object.value(QLatin1String("text"));
        const QJsonValue weight = object.value(QLatin1String("weight"));
        if (!text.isString() || text.toString().trimmed().isEmpty() ||
            (!weight.isUndefined() && !weight.isDouble())) {
            texts.clear();
            break;
        }
        texts << text.toString().trimmed();
    }
    if (texts.isEmpty()) {
        return badRequest("invalid_prompts",
                          QStringLiteral("text_prompts needs at least one prompt with text."));
    }
    request.prompt = texts.join(QLatin1String(", "));

    const auto width = integerValue(json.value(QLatin1String("width")));
    const auto height = integerValue(json.value(QLatin1String("height")));
    // An absent or fractional side is nullopt and fails here, so width and height are both
    // required. For example, 63 and 2049 fail, while 64 and 2048 pass.
    const auto inRange = [](std::optional<qint64> side) {
        return side && *side >= minimumSide && *side <= maximumSide;
    };
    if (!inRange(width) || !inRange(height)) {
        return badRequest("invalid_dimensions",
                          QStringLiteral("width and height must be whole numbers from %1 to %2.")
                              .arg(minimumSide)
                              .arg(maximumSide));
    }
    request.width = static_cast<int>(*width);
    request.height = static_cast<int>(*height);

    const QJsonValue samplesValue = json.value(QLatin1String("samples"));
    // A missing samples field means 1, but an explicit null is not undefined and fails as a
    // non-number.
    const auto samples = samplesValue.isUndefined() ? std::optional<qint64>(1) : integerValue(samplesValue);
    if (!samples || *samples < 1 || *samples > maximumSamples) {
        return badRequest("invalid_samples",
                          QStringLiteral("samples must be a whole number from 1 to %1.").arg(maximumSamples));
    }
    request.samples = static_cast<int>(*samples);

    const QJsonValue style = json.value(QLatin1String("style_preset"));
    if (!style.isUndefined()) {
        // An empty string is refused, so a request without a style must leave the field out.
        if (!style.isString() || style.toString().isEmpty() ||
            !artgen::ArtGenerator::isKnownStyle(style.toString())) {
            return badRequest("invalid_style_preset", QStringLiteral("style_preset is not a known style."));
        }
        request.stylePreset = style.toString();
    }

    const QJsonValue seedValue = json.value(QLatin1String("seed"));
    if (!seedValue.isUndefined()) {
        const auto seed = integerValue(seedValue);
        if (!seed || *seed < 0 || *seed > maximumSeed) {
            return badRequest("invalid_seed",
                              QStringLiteral("seed must be a whole number from 0 to %1.").arg(maximumSeed));
        }
        request.seed = *seed;
    }

    if (kind == Kind::imageToImage) {
        const QJsonValue init = json.value(QLatin1String("init_image"));
        const auto decoded = QByteArray::fromBase64Encoding(init.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        // A missing or non-string init_image is refused by the isString test, whatever decoding
        // the empty string yields.
        if (init.isString() && decoded) {
            request.initImage = QImage::fromData(*decoded);
        }
        // Bytes that decode from base64 but are no readable picture also leave a null image and
        // fail here.
        if (request.initImage.isNull()) {
            return badRequest("invalid_init_image",
                              QStringLiteral("init_image must be a picture in base64."));
        }
        const QJsonValue strength = json.value(QLatin1String("image_strength"));
        if (!strength.isUndefined()) {
            // Both ends pass: 0 and 1 are accepted and 1.01 fails. If the field is left out, the
            // default strength stays.
            if (!strength.isDouble() || strength.toDouble() < 0.0 || strength.toDouble() > 1.0) {
                return badRequest("invalid_image_strength",
                                  QStringLiteral("image_strength must be from 0 to 1."));
            }
            request.imageStrength = strength.toDouble();
        }
    }
    return request;
}
