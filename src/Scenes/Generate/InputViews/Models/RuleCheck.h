#pragma once

#include <QString>
#include <functional>

// An optional check a text input's configuration can carry; shared between copies of
// the configuration. No input asks it yet.
struct RuleCheck
{
    std::function<bool(const QString &)> completion;
};
