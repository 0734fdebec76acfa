#pragma once

#include "Platform/Foundation/JsonWriter.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// One weighted prompt text of a request; the app always sends weight 1.0.
struct Prompt
{
    QString text;
    double weight = 1.0;

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    // "text" is required; without "weight" the weight is 1.0.
    static std::optional<Prompt> fromJson(const QJsonValue &value);
    // The text of a request's first prompt, which is the one the app shows and logs; none
    // without prompts.
    static std::optional<QString> firstText(const QList<Prompt> &prompts)
    {
        return prompts.isEmpty() ? std::nullopt : std::optional(prompts.first().text);
    }

    friend bool operator==(const Prompt &, const Prompt &) = default;
};
