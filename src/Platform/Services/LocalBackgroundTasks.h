#pragma once

// Linux grants no background time: this hands out identifiers, keeps the open tasks and
// does nothing else; no task ever expires.

#include "BackgroundTasks.h"

#include <QMap>

class LocalBackgroundTasks : public BackgroundTasks
{
public:
    Identifier beginBackgroundTask(std::function<void()> expirationHandler) override;
    void endBackgroundTask(Identifier identifier) override;

private:
    QMap<Identifier, std::function<void()>> m_open;
    Identifier m_next = 1;
};
