#include "LocalSystemSettingsPage.h"

#include "AppRelauncher.h"
#include "Platform/UI/Window/Window.h"
#include "SystemSettingsPageViewController.h"

void LocalSystemSettingsPage::open()
{
    const Window *window = Window::keyWindow();
    ViewController *root = window ? window->rootViewController() : nullptr;
    if (!root) {
        return;
    }
    // From the root it goes on top of whatever the window shows.
    root->present(new SystemSettingsPageViewController(texts(), AppRelauncher::shared()), true);
}
