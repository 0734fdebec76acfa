#pragma once

#include "Platform/Foundation/SharedInstance.h"

#include <functional>

// How a notification that arrives while the app is in front is shown.
enum class NotificationPresentation
{
    none = 0,
    badge = 1,
    sound = 2,
    list = 8,
    banner = 16
};

// The object the notification centre asks about arriving and tapped notifications.
class UserNotificationCenterDelegate
{
public:
    virtual ~UserNotificationCenterDelegate() = default;
    // A notification arrives while the app is in front: answer how to show it.
    virtual void willPresent(std::function<void(int presentationOptions)> completion) = 0;
    // The user tapped a notification.
    virtual void didReceive(std::function<void()> completion) = 0;
};

// The system's notification centre, of which the app only sets the delegate.
class UserNotificationCenter
{
public:
    virtual ~UserNotificationCenter() = default;
    virtual void setDelegate(UserNotificationCenterDelegate *delegate) = 0;
    virtual UserNotificationCenterDelegate *delegate() const = 0;

    static UserNotificationCenter &current();
    static void setCurrent(std::unique_ptr<UserNotificationCenter> center);
};
