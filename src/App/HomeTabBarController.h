#pragma once

#include "Platform/UI/Controllers/TabBarController.h"

// The main screen after the first launch: Generate, Discover and My Collection, each a
// navigation stack. The user's tab switches cross-fade and are logged.
class HomeTabBarController : public TabBarController
{
    Q_OBJECT

public:
    enum class HomeTab
    {
        generate = 0,
        inspiration = 1,
        myArt = 2
    };
    static constexpr double crossFadeSeconds = 0.3;

    HomeTabBarController();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    ViewController *makeTab(HomeTab tab);
    bool crossFade(int index);
};
