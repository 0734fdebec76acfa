#pragma once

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

    QJsonObject toJson() const;
    static std::optional<PromptPreset> fromJson(const QJsonValue &value);

    friend bool operator==(const PromptPreset &, const PromptPreset &) = default;
};

inline size_t qHash(const PromptPreset &preset, size_t seed = 0)
{
    return qHash(preset.id, seed);
}
