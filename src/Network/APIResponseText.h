#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The descriptive part of the backend's error record.
struct APIResponseText
{
    QString id;
    QString message;
    QString name; // machine-readable, such as "invalid_prompts"

    static std::optional<APIResponseText> fromJson(const QJsonValue &value);

    friend bool operator==(const APIResponseText &, const APIResponseText &) = default;
};
