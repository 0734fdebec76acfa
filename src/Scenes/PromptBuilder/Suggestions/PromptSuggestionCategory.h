#pragma once

#include "Platform/Foundation/JsonWriter.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// One of the five categories that the prompt builder's chips choose between; each
// suggestion is offered under the categories it names. The raw value is the case name.
class PromptSuggestionCategory
{
public:
    enum Case
    {
        characters,
        photography,
        architecture,
        portraits,
        cityscapes,
    };

    PromptSuggestionCategory(Case value)
        : m_value(value)
    {}
    // Only one of the five raw values, exactly as written, names a category.
    static std::optional<PromptSuggestionCategory> fromRawValue(const QString &rawValue);

    // In declaration order: the order of the builder's chips.
    static const QList<PromptSuggestionCategory> &allCases();

    Case value() const { return m_value; }
    QString rawValue() const;
    // The chip's text, looked up anew at each call.
    QString title() const;

    // The JSON form is the raw value alone; any other value does not decode.
    void write(JsonWriter &json) const { json.value(rawValue()); }
    static std::optional<PromptSuggestionCategory> fromJson(const QJsonValue &value);

    friend bool operator==(PromptSuggestionCategory, PromptSuggestionCategory) = default;

private:
    Case m_value;
};

inline size_t qHash(PromptSuggestionCategory category, size_t seed = 0)
{
    return qHash(category.rawValue(), seed);
}
