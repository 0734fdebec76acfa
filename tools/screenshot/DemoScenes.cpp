/*
 * Builds screenshot scenes of the interface layer and of the home screen. navigationWithTwoScreens
 * makes a navigation stack with a second screen already pushed, and most demo scenes set it as the
 * window's root before presenting a sheet, an alert or an action sheet over it. The app scenes go
 * through showHome with a tab index instead and return the home controller, which the alert scene
 * presents from. DemoScreen is a placeholder controller whose view is a coloured page with its
 * title centred, and the tab scene puts it and the navigation stack into a tab bar controller.
 */
#include "DemoScenes.h"

#include "App/HomeTabBarController.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppColors.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controllers/TabBarController.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A placeholder screen: a background and a line of text in the middle.
class DemoScreen : public ViewController
{
public:
    // The title is given both to the controller and to its navigation item, so it shows in the
    // navigation bar and, inside a tab bar, on the controller itself.
    DemoScreen(const QString &title, const QColor &background)
        : m_background(background)
    {
        setTitle(title);
        navigationItem().setTitle(title);
    }

protected:
    QWidget *loadView() override
    {
        auto *view = new QWidget;
        // Without auto-fill the palette's Window colour is never painted and the parent's
        // background shows through.
        view->setAutoFillBackground(true);
        QPalette colors = view->palette();
        colors.setColor(QPalette::Window, m_background);
        colors.setColor(QPalette::WindowText, Qt::white);
        view->setPalette(colors);
        auto *column = new QVBoxLayout(view);
        // The label takes the controller's title set in the constructor and is centred across the
        // whole page by the layout.
        auto *label = new QLabel(title(), view);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
        return view;
    }

private:
    QColor m_background;
};

// Plain white labels stand in as bar button items on the second screen.
QLabel *barText(const QString &text)
{
    auto *label = new QLabel(text);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colors);
    return label;
}

NavigationController *navigationWithTwoScreens()
{
    // The stack starts at First; Second is pushed without animation, so the picture shows the
    // finished two-deep stack with Second on top.
    auto *navigation =
        new NavigationController(new DemoScreen(QStringLiteral("First"), AppColors::primaryBackground()));
    navigation->navigationBar()->setBackgroundColor(AppColors::primaryBackground());
    // A default QFont and white text for the title, against the bar's primary background.
    navigation->navigationBar()->setTitleStyle(QFont(), Qt::white);
    auto *second = new DemoScreen(QStringLiteral("Second"), QColor(0x1C, 0x1C, 0x22));
    // The left item only reads like a back button; nothing here connects it to popping the stack.
    second->navigationItem().setLeftBarButtonItems({barText(QStringLiteral("‹ Back"))});
    second->navigationItem().setRightBarButtonItems({barText(QStringLiteral("Done"))});
    navigation->pushViewController(second, false);
    return navigation;
}

} // namespace

QList<ScreenshotScene> demoScenes()
{
    return {
        {QStringLiteral("demo-navigation"),
         [](Window &window) { window.setRootViewController(navigationWithTwoScreens()); }},
        {QStringLiteral("demo-sheet"),
         [](Window &window) {
             NavigationController *navigation = navigationWithTwoScreens();
             window.setRootViewController(navigation);
             auto *sheet = new DemoScreen(QStringLiteral("Sheet"), QColor(0x26, 0x26, 0x2E));
             // Marked as a sheet before presenting, since the style decides how the presentation
             // is drawn.
             sheet->setModalPresentationStyle(PresentationStyle::sheet);
             navigation->present(sheet, false);
         }},
        {QStringLiteral("demo-alert"),
         [](Window &window) {
             NavigationController *navigation = navigationWithTwoScreens();
             window.setRootViewController(navigation);
             auto *alert =
                 new AlertController(localizedString(QStringLiteral("Warning")),
                                     localizedString(QStringLiteral("request.error.somethingWentWrong")),
                                     AlertController::Style::alert);
             alert->addAction(
                 {localizedString(QStringLiteral("OK")), AlertController::ActionStyle::defaultStyle, {}});
             navigation->present(alert, false);
         }},
        {QStringLiteral("demo-action-sheet"),
         [](Window &window) {
             NavigationController *navigation = navigationWithTwoScreens();
             window.setRootViewController(navigation);
             // No title and no message, so the sheet shows only its three actions.
             auto *sheet = new AlertController({}, {}, AlertController::Style::actionSheet);
             sheet->addAction({localizedString(QStringLiteral("scanText.camera")),
                               AlertController::ActionStyle::defaultStyle,
                               {}});
             sheet->addAction({localizedString(QStringLiteral("scanText.photoLibrary")),
                               AlertController::ActionStyle::defaultStyle,
                               {}});
             // The cancel style, unlike the two default actions above it.
             sheet->addAction(
                 {localizedString(QStringLiteral("Cancel")), AlertController::ActionStyle::cancel, {}});
             navigation->present(sheet, false);
         }},
        {QStringLiteral("app-home-generate"), [](Window &window) { showHome(window, 0); }},
        {QStringLiteral("app-home-discover"), [](Window &window) { showHome(window, 1); }},
        {QStringLiteral("app-home-collection"), [](Window &window) { showHome(window, 2); }},
        {QStringLiteral("app-alert"),
         [](Window &window) {
             // The alert is shown over the home screen on its generate tab, through the app's own
             // helper rather than an AlertController built here.
             HomeTabBarController *home = showHome(window, 0);
             AlertHelpers::showAlert(*home, localizedString(QStringLiteral("request.error.dailyLimit")));
         }},
        {QStringLiteral("demo-tabs"),
         [](Window &window) {
             auto *tabs = new TabBarController;
             // One 24×24 white dot, inset 3 pixels on each side, serves as the icon of all three
             // tabs.
             QImage dot(24, 24, QImage::Format_ARGB32_Premultiplied);
             dot.fill(Qt::transparent);
             QPainter painter(&dot);
             painter.setRenderHint(QPainter::Antialiasing);
             painter.setBrush(Qt::white);
             painter.drawEllipse(dot.rect().adjusted(3, 3, -3, -3));
             // The painter has to be finished before the dot is copied into the tab items.
             painter.end();
             // The controllers and the tab items pair up by position, so both lists have to stay
             // in the same order; the first tab holds the two-screen stack.
             tabs->setViewControllers(
                 {navigationWithTwoScreens(),
                  new DemoScreen(QStringLiteral("Two"), AppColors::primaryBackground()),
                  new DemoScreen(QStringLiteral("Three"), AppColors::primaryBackground())},
                 {TabBar::Item{QStringLiteral("One"), dot}, TabBar::Item{QStringLiteral("Two"), dot},
                  TabBar::Item{QStringLiteral("Three"), dot}});
             tabs->tabBar()->setColors(QColor(17, 17, 17), Qt::white, QColor(0x8E, 0x8E, 0x93));
             window.setRootViewController(tabs);
         }},
    };
}
