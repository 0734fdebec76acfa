/*
 * Opens addresses through the subclass's canOpen and open. When that fails, it shows an alert on
 * the key window's root controller, using texts kept in one function-local static that stay empty
 * until setTexts runs.
 */
#include "UrlOpener.h"

#include "DesktopUrlOpener.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Window/Window.h"

namespace {

UrlOpener::Texts &installedTexts()
{
    // Function-local, so it is built on first use whatever the order of static initialisation.
    static UrlOpener::Texts texts;
    return texts;
}

} // namespace

UrlOpener &UrlOpener::shared()
{
    return sharedInstanceOf<UrlOpener, DesktopUrlOpener>().get();
}

void UrlOpener::setShared(std::unique_ptr<UrlOpener> opener)
{
    sharedInstanceOf<UrlOpener, DesktopUrlOpener>().replace(std::move(opener));
}

void UrlOpener::setTexts(const Texts &texts)
{
    installedTexts() = texts;
}

bool UrlOpener::openIfPossible(const QUrl &url)
{
    // Invalid or empty addresses fail before canOpen is asked.
    if (!url.isValid() || url.isEmpty() || !canOpen(url)) {
        sayCannotOpen();
        return false;
    }
    open(url);
    return true;
}

void UrlOpener::openAppSettings()
{
    openIfPossible(appSettingsUrl);
}

void UrlOpener::sayCannotOpen()
{
    const Window *window = Window::keyWindow();
    ViewController *root = window ? window->rootViewController() : nullptr;
    // With no key window or no root controller, the failure passes silently; openIfPossible still
    // returns false.
    if (!root) {
        return;
    }
    const Texts &texts = installedTexts();
    auto *alert = new AlertController(QString(), texts.cannotOpen, AlertController::Style::alert);
    alert->setObjectName(QStringLiteral("cannotOpenAlert"));
    alert->addAction({texts.ok, AlertController::ActionStyle::defaultStyle, {}});
    // From the root it goes on top of whatever the window shows.
    root->present(alert, true);
}
