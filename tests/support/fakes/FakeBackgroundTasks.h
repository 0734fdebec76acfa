#pragma once

#include "CallLog.h"
#include "Platform/Services/BackgroundTasks.h"

#include <QMap>

// A recording BackgroundTasks for tests; its calls go into CallLog.
class FakeBackgroundTasks : public BackgroundTasks
{
public:
    Identifier beginBackgroundTask(std::function<void()> expirationHandler) override
    {
        const Identifier identifier = m_next++;
        CallLog::shared().append(QStringLiteral("tasks.begin(%1)").arg(identifier));
        open.insert(identifier, std::move(expirationHandler));
        return identifier;
    }
    void endBackgroundTask(Identifier identifier) override
    {
        CallLog::shared().append(QStringLiteral("tasks.end(%1)").arg(identifier));
        open.remove(identifier);
    }
    // Runs the expiration handler of every open task, as the system does when time runs out.
    void expireAll()
    {
        const auto handlers = open.values();
        for (const auto &handler : handlers) {
            if (handler) {
                handler();
            }
        }
    }

    QMap<Identifier, std::function<void()>> open;

private:
    Identifier m_next = 1;
};
