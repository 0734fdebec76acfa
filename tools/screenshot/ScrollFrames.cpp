#include "ScrollFrames.h"

#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Window/ShownFrame.h"
#include "Platform/UI/Window/Window.h"
#include "ScenePage.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <array>
#include <functional>
#include <memory>

namespace {

// The steps of a fast flick as it slows down, frame by frame, over and over: the fast
// ones bring content from well past the view's edge into sight in one frame. Not whole
// numbers of pixels, so the steps also land between pixels.
constexpr std::array<qreal, 7> flickSteps{96.25, 71.5, 53.75, 40.25, 30.5, 23.0, 17.25};

// Keeps every worker busy while it lives: work handed to the worker pool meanwhile (a
// picture coming into view) waits, as work that takes longer than a frame does.
class HeldWorkers
{
public:
    HeldWorkers()
        : m_threads(workerPool()->maxThreadCount())
    {
        auto started = std::make_shared<QSemaphore>();
        for (int thread = 0; thread < m_threads; ++thread) {
            workerPool()->start([started, gate = m_gate] {
                started->release();
                gate->acquire();
            });
        }
        started->acquire(m_threads);
    }
    ~HeldWorkers() { m_gate->release(m_threads); }
    HeldWorkers(const HeldWorkers &) = delete;
    HeldWorkers &operator=(const HeldWorkers &) = delete;

private:
    int m_threads;
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
};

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

// The frame after `change`, as the window paints it before the work it handed to workers
// comes back, and whether that is what painting the whole window anew gives once the
// work is in.
ScrollFrame drawn(Window &window, const std::function<void()> &change)
{
    QImage frame;
    {
        HeldWorkers held;
        change();
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        frame = shownFrame(&window);
    }
    settle();
    const QImage anew = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (frame.isNull()) {
        return {anew, true};
    }
    const QImage shown = frame.convertToFormat(QImage::Format_ARGB32);
    return {shown, shown == anew};
}

} // namespace

QList<ScrollFrame> scrollFrames(Window &window, int steps)
{
    QList<ScrollFrame> frames{drawn(window, [] {})};
    ScrollView *view = largestScrollView(window);
    for (int step = 0; view && step < steps; ++step) {
        const QPointF offset = view->contentOffset() + QPointF(0.0, flickSteps.at(step % flickSteps.size()));
        frames.append(drawn(window, [view, offset] { view->setContentOffset(offset); }));
    }
    return frames;
}
