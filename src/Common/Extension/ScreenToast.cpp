#include "ScreenToast.h"

#include "Common/Views/ToastLayer.h"
#include "Platform/UI/Animation/AnimationGroup.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Window/Window.h"

#include <QPointer>

namespace {

using namespace ScreenHelpers;

// The part of the window's safe-area bottom inset that lies over the view: none for a
// view that ends above it, such as a tab's screen over the tab bar.
int safeAreaBottomInset(ViewController &screen, QWidget *view)
{
    Window *window = screen.window();
    if (!window || !window->isAncestorOf(view)) {
        return screen.safeAreaInsets().bottom();
    }
    const int safeBottom = window->height() - window->safeAreaInsets().bottom();
    const int viewBottom = view->mapTo(window, QPoint(0, view->height())).y();
    return std::max(0, viewBottom - safeBottom);
}

// Moves the toast to the anchors just set and fades it to `alpha` on one timing; `then`
// runs once both have ended, while the toast lives.
void animate(AnchorLayout *layout, QWidget *toast, qreal alpha, const Animator::Spec &timing,
             std::function<void()> then)
{
    AnimationGroup group(toast, [then = std::move(then)](bool) { then(); });
    ViewAnimation::animate(toast, {alpha, std::nullopt}, timing, group.add());
    layout->animateChanges(timing, group.add());
}

} // namespace

void ScreenHelpers::showToast(ViewController &screen, QWidget *toast, std::function<void()> completion,
                              double duration, double delay)
{
    QWidget *view = screen.view();
    const QPointer<ToastLayer> layer = ToastLayer::of(view);
    AnchorLayout *layout = layer->anchorLayout();
    layout->setSafeAreaInsets(QMargins(0, 0, 0, safeAreaBottomInset(screen, view)));
    const auto below = [layout, toast] {
        layout->pin(toast)
            .leading(Anchor::parent().leading + toastSideInset)
            .trailing(Anchor::parent().trailing - toastSideInset)
            .top(Anchor::parent().bottom);
    };
    const auto resting = [layout, toast] {
        layout->pin(toast)
            .leading(Anchor::parent().leading + toastSideInset)
            .trailing(Anchor::parent().trailing - toastSideInset)
            .bottom(Anchor::safeArea().bottom - toastBottomInset);
    };

    layer->addToast(toast);
    ViewAnimation::setAlpha(toast, 0.0);
    below();
    // Placed before it shows, so it never shows anywhere else.
    layout->activate();
    toast->show();

    resting();
    const TimingCurve spring = TimingCurve::spring(toastDamping, toastVelocity);
    // The toast is the layer's child: while it lives, so do the layer and its layout.
    animate(layout, toast, 1.0, {duration, 0.0, spring}, [=, completion = std::move(completion)] {
        below();
        animate(layout, toast, 0.0, {duration, delay, spring}, [=] {
            layer->removeToast(toast);
            toast->deleteLater();
            if (completion) {
                completion();
            }
        });
    });
}
