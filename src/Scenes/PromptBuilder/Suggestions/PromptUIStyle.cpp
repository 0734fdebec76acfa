/*
 * Turns a section style into JSON and back. `write` emits an outer object keyed by the case name
 * over an inner object, which carries the ratio only for custom. `fromJson` checks that same shape
 * one step at a time and returns either the style or an error naming the path where decoding
 * stopped. Both directions use the `Case` value as an index into `caseNames`, so the enum order
 * and that table must stay in step.
 */
#include "PromptUIStyle.h"

#include <QJsonObject>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The keys of the outer object, by case.
constexpr std::array<QLatin1StringView, PromptUIStyle::custom + 1> caseNames = {"wide"_L1, "square"_L1,
                                                                                "onlyText"_L1, "custom"_L1};
constexpr QLatin1StringView ratioKey = "ratio"_L1;

// A float as the shortest decimal that reads back as the same float: 0.1F is written as
// 0.1, not as the double nearest to it.
double shortestDecimal(float value)
{
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    // If `to_chars` reports an error, the float is widened directly. For example, 1.5F prints as
    // "1.5" and reads back as exactly 1.5. 0.1F prints as "0.1" and reads back as the double 0.1
    // rather than 0.100000001490116.
    return error == std::errc() ? QByteArray(text.data(), end - text.data()).toDouble() : double(value);
}

PromptUIStyle::DecodingError typeMismatch(const QString &description, const QStringList &codingPath)
{
    return {PromptUIStyle::DecodingError::Kind::typeMismatch, description, codingPath};
}

} // namespace

PromptUIStyle PromptUIStyle::withRatio(float ratio)
{
    PromptUIStyle style(custom);
    style.m_ratio = ratio;
    return style;
}

void PromptUIStyle::write(JsonWriter &json) const
{
    json.beginObject();
    // The case's position in `caseNames` picks the key, so square (1) writes {"square":{}}.
    json.key(caseNames.at(m_value));
    json.beginObject();
    if (m_value == custom) {
        json.member(ratioKey, shortestDecimal(m_ratio));
    }
    json.endObject();
    json.endObject();
}

PromptUIStyle::Decoded PromptUIStyle::fromJson(const QJsonValue &value, const QStringList &codingPath)
{
    if (!value.isObject()) {
        return typeMismatch(u"Expected an object."_s, codingPath);
    }
    const QJsonObject object = value.toObject();
    // Keys that name no case are ignored.
    std::optional<Case> found;
    // Every case key is counted, not just the first one found. That way {"wide":{},"square":{}}
    // fails here instead of quietly decoding as whichever key the loop saw last.
    int named = 0;
    for (int index = 0; index < int(caseNames.size()); ++index) {
        if (object.contains(caseNames.at(index))) {
            found = Case(index);
            ++named;
        }
    }
    if (named != 1) {
        return typeMismatch(u"Invalid number of keys found, expected one."_s, codingPath);
    }
    const QStringList innerPath = codingPath + QStringList{caseNames.at(*found)};
    const QJsonValue inner = object.value(caseNames.at(*found));
    if (!inner.isObject()) {
        return typeMismatch(u"Expected an object."_s, innerPath);
    }
    // Every non-custom case ignores anything inside its inner object, so {"wide":{"ratio":2}}
    // decodes as wide.
    if (*found != custom) {
        return PromptUIStyle(*found);
    }
    const QJsonObject members = inner.toObject();
    if (!members.contains(ratioKey)) {
        return DecodingError{DecodingError::Kind::keyNotFound, u"No value for the key \"ratio\"."_s,
                             innerPath};
    }
    const QJsonValue ratio = members.value(ratioKey);
    const QStringList ratioPath = innerPath + QStringList{ratioKey};
    if (!ratio.isDouble()) {
        return typeMismatch(u"Expected a number."_s, ratioPath);
    }
    // A double beyond float's largest finite value, such as 1e39, is rejected here. A value inside
    // that range is narrowed to the nearest float, so 0.1 becomes 0.1F.
    if (std::abs(ratio.toDouble()) > double(std::numeric_limits<float>::max())) {
        return DecodingError{DecodingError::Kind::dataCorrupted,
                             u"The number does not fit a single-precision number."_s, ratioPath};
    }
    return withRatio(float(ratio.toDouble()));
}
