#include "SettingsAppPage.h"

#include "AppRelauncher.h"
#include "AppSettingsPageViewController.h"
#include "Platform/UI/Window/Window.h"

void SettingsAppPage::open()
{
    const Window *window = Window::keyWindow();
    ViewController *root = window ? window->rootViewController() : nullptr;
    if (!root) {
        return;
    }
    // From the root it goes on top of whatever the window shows.
    root->present(new AppSettingsPageViewController(texts(), AppRelauncher::shared()), true);
}
