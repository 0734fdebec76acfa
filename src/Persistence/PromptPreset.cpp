#include "PromptPreset.h"

#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/JsonReader.h"

QJsonObject PromptPreset::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), JsonForm::fromUuid(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("prompts"), QJsonArray::fromStringList(prompts)},
    };
}

std::optional<PromptPreset> PromptPreset::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    PromptPreset preset;
    preset.id = reader.uuid(QStringLiteral("id"));
    preset.name = reader.string(QStringLiteral("name"));
    preset.prompts = reader.strings(QStringLiteral("prompts"));
    return reader.ok() ? std::optional<PromptPreset>(preset) : std::nullopt;
}
