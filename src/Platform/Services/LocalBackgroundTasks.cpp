/*
 * Identifiers count up from 1 and are never reused; ending an unknown or already-ended identifier
 * removes nothing.
 */
#include "LocalBackgroundTasks.h"

BackgroundTasks::Identifier LocalBackgroundTasks::beginBackgroundTask(std::function<void()> expirationHandler)
{
    const Identifier identifier = m_next++;
    m_open.insert(identifier, std::move(expirationHandler));
    return identifier;
}

void LocalBackgroundTasks::endBackgroundTask(Identifier identifier)
{
    m_open.remove(identifier);
}
