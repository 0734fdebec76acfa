#pragma once

#include "Platform/Foundation/JsonWriter.h"

#include <QJsonObject>
#include <QStringList>
#include <QUuid>
#include <optional>

// A named, saved list of prompt parts. Presets are equal when all three fields are.
struct PromptPreset
{
    QUuid id;
    QString name; // as typed, not trimmed
    QStringList prompts;

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<PromptPreset> fromJson(const QJsonValue &value);

    friend bool operator==(const PromptPreset &, const PromptPreset &) = default;
};

inline size_t qHash(const PromptPreset &preset, size_t seed = 0)
{
    return qHash(preset.id, seed);
}
