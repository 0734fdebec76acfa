#pragma once

// Linux has no notification centre for the app: this keeps the delegate and does nothing else.

#include "Platform/Foundation/WeakDelegate.h"
#include "UserNotificationCenter.h"

class LocalUserNotificationCenter : public UserNotificationCenter
{
public:
    void setDelegate(UserNotificationCenterDelegate *delegate) override { m_delegate = delegate; }
    UserNotificationCenterDelegate *delegate() const override { return m_delegate.get(); }

private:
    WeakDelegate<UserNotificationCenterDelegate> m_delegate;
};
