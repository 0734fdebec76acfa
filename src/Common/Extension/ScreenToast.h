#pragma once

#include <QtGlobal>
#include <functional>

class QWidget;
class ViewController;

// The screen helpers that every screen uses the same way.
namespace ScreenHelpers {

// How long a confirmation toast takes to rise, and again to sink.
inline constexpr double toastDuration = 1.5;
// The toast's room: from each side of the screen, and above the safe area's bottom.
inline constexpr qreal toastSideInset = 24;
inline constexpr qreal toastBottomInset = 48;
// Both movements are springs with these values.
inline constexpr qreal toastDamping = 0.8;
inline constexpr qreal toastVelocity = 5;

// Shows `toast` (an InfoView) over the screen's view for a moment: it starts invisible,
// 24 points in from each side with its top at the view's bottom edge, rises with a
// spring lasting `duration` to 48 points above the safe area's bottom while fading in,
// then after `delay` seconds sinks back and fades out on the same spring, and is
// removed and deleted; `completion` runs after that. The toast's height is its height
// for that width.
//
// Toasts rise in the view's ToastLayer, above the screen's contents, which stay usable
// around them. Nothing keeps track of shown toasts: one shown while another is up runs
// its own course over it. When the screen's view goes away meanwhile, the toast goes
// with it and completion is dropped.
void showToast(ViewController &screen, QWidget *toast, std::function<void()> completion = {},
               double duration = toastDuration, double delay = 0.0);

} // namespace ScreenHelpers
