#include "ScrollFrames.h"

#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Window/ShownFrame.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"

namespace {

// Not a whole number of pixels, so the steps also land between pixels.
constexpr qreal frameStep = 17.25;

ScrollView *largestScrollView(Window &window)
{
    ScrollView *largest = nullptr;
    for (ScrollView *view : window.findChildren<ScrollView *>()) {
        const bool scrolls =
            view->isVisible() && view->maximumContentOffset().y() > view->contentOffset().y();
        if (scrolls && (!largest || view->width() * view->height() > largest->width() * largest->height())) {
            largest = view;
        }
    }
    return largest;
}

ScrollFrame drawn(Window &window)
{
    // The pictures that the step asked for come in first, so each run shows the same.
    settle();
    const QImage anew = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage frame = shownFrame(&window);
    if (frame.isNull()) {
        return {anew, true};
    }
    const QImage shown = frame.convertToFormat(QImage::Format_ARGB32);
    return {shown, shown == anew};
}

} // namespace

QList<ScrollFrame> scrollFrames(Window &window, int steps)
{
    QList<ScrollFrame> frames{drawn(window)};
    ScrollView *view = largestScrollView(window);
    for (int step = 0; view && step < steps; ++step) {
        view->setContentOffset(view->contentOffset() + QPointF(0.0, frameStep));
        frames.append(drawn(window));
    }
    return frames;
}
