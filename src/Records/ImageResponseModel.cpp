/*
 * Turns finish reasons into their reply texts and back through one table, and reads one generated
 * picture from JSON, rejecting the whole picture when its finish reason text names no reason.
 */
#include "ImageResponseModel.h"

#include "Platform/Foundation/JsonReader.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using FinishReason = ImageResponseModel::FinishReason;

// Both lookups walk this table: a reason missing from it gives an empty text, and a text missing
// from it gives no reason.
const std::array<std::pair<FinishReason, QString>, 3> rawValues{{
    {FinishReason::success, QStringLiteral("SUCCESS")},
    {FinishReason::error, QStringLiteral("ERROR")},
    {FinishReason::contentFiltered, QStringLiteral("CONTENT_FILTERED")},
}};

} // namespace

QString ImageResponseModel::rawValue(FinishReason reason)
{
    for (const auto &[candidate, text] : rawValues) {
        if (candidate == reason) {
            return text;
        }
    }
    return {};
}

std::optional<ImageResponseModel::FinishReason>
ImageResponseModel::finishReasonFromRawValue(const QString &rawValue)
{
    for (const auto &[reason, text] : rawValues) {
        // The match is exact and case-sensitive, so "success" names no reason.
        if (text == rawValue) {
            return reason;
        }
    }
    return std::nullopt;
}

std::optional<ImageResponseModel> ImageResponseModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    ImageResponseModel model;
    model.base64 = reader.string("base64"_L1);
    model.seed = reader.integer("seed"_L1);
    const auto reason = finishReasonFromRawValue(reader.string("finishReason"_L1));
    // An unknown or absent reason text calls fail(), so whether a model comes back rests on
    // reader.ok() below; value_or only fills the field until then.
    if (!reason) {
        reader.fail();
    }
    model.finishReason = reason.value_or(FinishReason::success);
    return reader.ok() ? std::optional<ImageResponseModel>(model) : std::nullopt;
}
