/*
 * A flag set by each push and cleared when the stack reports a screen shown decides whether the
 * swipe back may start.
 */
#include "BaseNavigationController.h"

BaseNavigationController::BaseNavigationController(ViewController *root, QObject *parent)
    : NavigationController(root, parent)
{
    connect(this, &NavigationController::didShow, this, [this] { m_duringPushAnimation = false; });
}

void BaseNavigationController::pushViewController(ViewController *controller, bool animated)
{
    m_duringPushAnimation = true;
    NavigationController::pushViewController(controller, animated);
}

bool BaseNavigationController::interactivePopShouldBegin() const
{
    // With a single screen there is nothing to pop back to.
    return viewControllers().size() >= 2 && !m_duringPushAnimation;
}
