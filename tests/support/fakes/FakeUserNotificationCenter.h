/*
 * Stands in for the notification center in tests: setting a delegate appends
 * "notifications.setDelegate" to the shared CallLog and keeps the pointer, which delegate() hands
 * back unchanged.
 */
#pragma once

#include "CallLog.h"
#include "Platform/Services/UserNotificationCenter.h"

// A recording UserNotificationCenter for tests; its calls go into CallLog.
class FakeUserNotificationCenter : public UserNotificationCenter
{
public:
    void setDelegate(UserNotificationCenterDelegate *delegate) override
    {
        CallLog::shared().append(QStringLiteral("notifications.setDelegate"));
        m_delegate = delegate;
    }
    UserNotificationCenterDelegate *delegate() const override { return m_delegate; }

private:
    // Not owned; null until setDelegate is called.
    UserNotificationCenterDelegate *m_delegate = nullptr;
};
