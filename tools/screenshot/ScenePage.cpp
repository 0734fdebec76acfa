#include "ScenePage.h"

#include "App/HomeTabBarController.h"
#include "Common/Base/BaseNavigationController.h"
#include "Platform/UI/Window/Window.h"

#include <QVBoxLayout>

QVBoxLayout *scenePage(Window &window)
{
    auto *content = new QWidget(&window);
    content->setGeometry(window.rect().marginsRemoved(window.safeAreaInsets()));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    content->show();
    return column;
}

HomeTabBarController *showHome(Window &window, int tab)
{
    auto *home = new HomeTabBarController;
    window.setRootViewController(new BaseNavigationController(home));
    home->setSelectedIndex(tab);
    return home;
}
