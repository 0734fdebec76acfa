#pragma once

#include "AppSettingsPage.h"

// The settings page as a full-screen page inside the window, over everything the
// window shows, as the phone's settings app stands over the app.
class SettingsAppPage : public AppSettingsPage
{
public:
    void open() override;
};
