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

    friend bool operator==(const Prompt &, const Prompt &) = default;
};
