#pragma once

#include "SystemSettingsPage.h"

// The settings page as a full-screen page inside the window, over everything the
// window shows, as the phone's settings app stands over the app.
class LocalSystemSettingsPage : public SystemSettingsPage
{
public:
    void open() override;
};
