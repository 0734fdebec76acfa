#pragma once

#include "Platform/Foundation/JsonWriter.h"

#include <QJsonValue>
#include <QStringList>
#include <variant>

// How a vocabulary's section draws its suggestions: wide picture cards, square ones,
// text only, or pictures of a ratio of their own.
//
// The JSON form is an object with exactly one key, the case name, over an object that
// is empty but for custom's ratio: {"square":{}}, {"custom":{"ratio":1.5}}.
class PromptUIStyle
{
public:
    enum Case
    {
        wide,
        square,
        onlyText,
        custom,
    };

    // Why a JSON form did not decode, and where in it.
    struct DecodingError
    {
        enum class Kind
        {
            typeMismatch,
            keyNotFound,
            dataCorrupted,
        };
        Kind kind;
        QString description;
        QStringList codingPath;
    };
    using Decoded = std::variant<PromptUIStyle, DecodingError>;

    PromptUIStyle(Case value)
        : m_value(value)
    {}
    // The custom style; its ratio is single precision.
    static PromptUIStyle withRatio(float ratio);

    Case value() const { return m_value; }
    // The custom style's ratio; 0 for the other styles.
    float ratio() const { return m_ratio; }

    void write(JsonWriter &json) const;
    // `codingPath` names where the value sits in a larger document, for the error.
    static Decoded fromJson(const QJsonValue &value, const QStringList &codingPath = {});

    // The same case, and for custom ratios that compare equal as floats.
    friend bool operator==(const PromptUIStyle &one, const PromptUIStyle &other)
    {
        return one.m_value == other.m_value && (one.m_value != custom || one.m_ratio == other.m_ratio);
    }

private:
    Case m_value;
    float m_ratio = 0.0F;
};
