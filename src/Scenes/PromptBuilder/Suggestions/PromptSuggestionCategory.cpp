/*
 * Turns a category into its raw name by indexing a table with the case's number, and a name back
 * into a category by trying each case in turn. Titles and JSON both build on the raw name.
 */
#include "PromptSuggestionCategory.h"

#include "Localization/Localization.h"

#include <array>

namespace {

// By case.
constexpr std::array<const char16_t *, PromptSuggestionCategory::cityscapes + 1> rawValues = {
    u"characters", u"photography", u"architecture", u"portraits", u"cityscapes"};

} // namespace

const QList<PromptSuggestionCategory> &PromptSuggestionCategory::allCases()
{
    static const QList<PromptSuggestionCategory> cases{characters, photography, architecture, portraits,
                                                       cityscapes};
    return cases;
}

QString PromptSuggestionCategory::rawValue() const
{
    // The table must list the names in enum order: characters, case 0, reads entry 0,
    // "characters".
    return QString::fromUtf16(rawValues.at(m_value));
}

std::optional<PromptSuggestionCategory> PromptSuggestionCategory::fromRawValue(const QString &rawValue)
{
    for (const PromptSuggestionCategory &category : allCases()) {
        // Exact, case-sensitive comparison: "Characters" or " characters" finds no case and gives
        // nullopt.
        if (category.rawValue() == rawValue) {
            return category;
        }
    }
    return std::nullopt;
}

QString PromptSuggestionCategory::title() const
{
    // For example, photography looks up the key "promptSuggestionCategory.photography".
    return localizedString(QStringLiteral("promptSuggestionCategory.") + rawValue());
}

std::optional<PromptSuggestionCategory> PromptSuggestionCategory::fromJson(const QJsonValue &value)
{
    // Numbers, null, or strings that name no case give nullopt, never a default category.
    return value.isString() ? fromRawValue(value.toString()) : std::nullopt;
}
