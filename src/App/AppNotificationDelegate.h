#pragma once

#include "Platform/Services/UserNotificationCenter.h"

// Shows a notification that arrives while the app is in front as a banner with sound;
// a tapped notification only completes. The app never asks for permission itself.
class AppNotificationDelegate : public UserNotificationCenterDelegate
{
public:
    void willPresent(std::function<void(int presentationOptions)> completion) override
    {
        completion(int(NotificationPresentation::sound) | int(NotificationPresentation::banner));
    }
    void didReceive(std::function<void()> completion) override { completion(); }
};
