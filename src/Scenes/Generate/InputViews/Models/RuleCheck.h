#pragma once

#include "Platform/Foundation/JsonWriter.h"

#include <QJsonValue>
#include <QString>
#include <functional>
#include <optional>

// An optional check a text input's configuration can carry; shared between copies of
// the configuration. No input asks it yet.
//
// Its JSON form is an empty object: the check itself is code and is not written, and
// any object reads back as a check without one.
struct RuleCheck
{
    std::function<bool(const QString &)> completion;

    void write(JsonWriter &json) const
    {
        json.beginObject();
        json.endObject();
    }
    static std::optional<RuleCheck> fromJson(const QJsonValue &value)
    {
        return value.isObject() ? std::optional<RuleCheck>(RuleCheck{}) : std::nullopt;
    }
};
