#pragma once

#include "Platform/UI/Controllers/NavigationController.h"

// The navigation controller of the app's own stacks: the swipe back keeps working
// although screens replace the back button, but not while a push still runs.
class BaseNavigationController : public NavigationController
{
    Q_OBJECT

public:
    explicit BaseNavigationController(ViewController *root = nullptr, QObject *parent = nullptr);

    void pushViewController(ViewController *controller, bool animated) override;
    bool interactivePopShouldBegin() const override;
    bool duringPushAnimation() const { return m_duringPushAnimation; }

private:
    bool m_duringPushAnimation = false;
};
