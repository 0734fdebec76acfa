/*
 * Reaches the app's notification centre through sharedInstanceOf with LocalUserNotificationCenter
 * as second type; setCurrent hands a replacement to the same accessor.
 */
#include "UserNotificationCenter.h"

#include "LocalUserNotificationCenter.h"

UserNotificationCenter &UserNotificationCenter::current()
{
    return sharedInstanceOf<UserNotificationCenter, LocalUserNotificationCenter>().get();
}

void UserNotificationCenter::setCurrent(std::unique_ptr<UserNotificationCenter> center)
{
    sharedInstanceOf<UserNotificationCenter, LocalUserNotificationCenter>().replace(std::move(center));
}
