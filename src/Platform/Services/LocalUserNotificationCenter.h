#pragma once

// Linux has no notification centre for the app: this keeps the delegate and does nothing else.

#include "UserNotificationCenter.h"

class LocalUserNotificationCenter : public UserNotificationCenter
{
public:
    void setDelegate(UserNotificationCenterDelegate *delegate) override { m_delegate = delegate; }
    UserNotificationCenterDelegate *delegate() const override { return m_delegate; }

private:
    UserNotificationCenterDelegate *m_delegate = nullptr;
};
