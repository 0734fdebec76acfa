#include "Animator.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <utility>

namespace {

// The screen the app shows on: the one of the window in front, else of a window shown,
// else the primary screen.
const QScreen *screenShowingTheApp()
{
    if (const QWindow *front = QGuiApplication::focusWindow(); front && front->screen()) {
        return front->screen();
    }
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow *window : windows) {
        if (window->isVisible() && window->screen()) {
            return window->screen();
        }
    }
    return QGuiApplication::primaryScreen();
}

// The refresh period of the screen the app is on, as a phone's display link ticks: a
// frame timer of whole milliseconds would run at 62.5 Hz on a 60 Hz screen, and drop or
// double a frame now and then.
qint64 framePeriodNanoseconds()
{
    const QScreen *screen = screenShowingTheApp();
    const qreal rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
    return qint64(1e9 / rate);
}

} // namespace

Animator::Animator()
{
    m_clock.start();
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &Animator::tick);
}

void Animator::startFrames()
{
    if (!m_frameTimer.isActive()) {
        m_nextFrameNanoseconds = m_clock.nsecsElapsed();
        scheduleFrame();
    }
}

void Animator::scheduleFrame()
{
    // Frames keep to the refresh's beat, whatever each took; one missed is skipped.
    const qint64 period = framePeriodNanoseconds();
    const qint64 now = m_clock.nsecsElapsed();
    m_nextFrameNanoseconds += period;
    if (m_nextFrameNanoseconds <= now) {
        m_nextFrameNanoseconds += (now - m_nextFrameNanoseconds) / period * period + period;
    }
    // Never early: a frame ahead of its beat would run twice in one refresh.
    m_frameTimer.start(int((m_nextFrameNanoseconds - now + 999999) / 1000000));
}

Animator &Animator::shared()
{
    static Animator animator;
    return animator;
}

void Animator::setRecording(bool recording)
{
    m_recording = recording;
    m_records.clear();
}

int Animator::animate(const Spec &spec, const QObject *context, Step step, Completion completion)
{
    const int id = m_nextId++;
    if (m_recording) {
        m_records.append({spec.duration, spec.delay});
    }
    Running running{id,
                    spec,
                    QPointer<const QObject>(context),
                    context != nullptr,
                    std::move(step),
                    std::move(completion),
                    now()};
    if (m_instant || (spec.duration <= 0.0 && spec.delay <= 0.0)) {
        if (running.step) {
            running.step(1.0);
        }
        finish(std::move(running), true);
        return id;
    }
    m_animations.push_back(std::move(running));
    startFrames();
    return id;
}

void Animator::cancel(int id)
{
    const auto found = std::find_if(m_animations.begin(), m_animations.end(),
                                    [id](const Running &running) { return running.id == id; });
    if (found == m_animations.end()) {
        return;
    }
    Running running = std::move(*found);
    m_animations.erase(found);
    finish(std::move(running), false);
}

void Animator::after(double delay, const QObject *context, std::function<void()> block)
{
    Spec spec;
    spec.duration = 0.0;
    spec.delay = delay;
    animate(spec, context, {}, [block = std::move(block)](bool) { block(); });
}

void Animator::nextFrame(const QObject *context, std::function<void()> block)
{
    if (m_instant) {
        block();
        return;
    }
    m_nextFrame.push_back({QPointer<const QObject>(context), std::move(block)});
    startFrames();
}

void Animator::frameByFrame(const QObject *context, std::vector<std::function<void()>> steps)
{
    if (steps.empty()) {
        return;
    }
    nextFrame(context,
              [this, context = QPointer<const QObject>(context), steps = std::move(steps)]() mutable {
                  const std::function<void()> step = std::move(steps.front());
                  steps.erase(steps.begin());
                  step();
                  // The step may have ended the context.
                  if (context) {
                      frameByFrame(context, std::move(steps));
                  }
              });
}

void Animator::tick()
{
    // The next frame is due on the beat, already while this one runs: work this frame
    // starts joins that beat instead of starting one of its own.
    scheduleFrame();
    // Blocks deferred to this frame; those they defer in turn wait for the next.
    for (const Deferred &deferred : std::exchange(m_nextFrame, {})) {
        if (deferred.context) {
            deferred.block();
        }
    }
    const qint64 now = this->now();
    // Steps may start or cancel animations: work on the list of this moment.
    std::vector<int> ids;
    for (const Running &running : m_animations) {
        ids.push_back(running.id);
    }
    for (const int id : ids) {
        const auto found = std::find_if(m_animations.begin(), m_animations.end(),
                                        [id](const Running &running) { return running.id == id; });
        if (found == m_animations.end()) {
            continue;
        }
        if (found->hasContext && !found->context) {
            // Out of the list before its step and completion are destroyed: their
            // destructors may start animations of their own.
            const Running dropped = std::move(*found);
            m_animations.erase(found);
            continue;
        }
        const double elapsed = (now - found->startMilliseconds) / 1000.0 - found->spec.delay;
        if (elapsed < 0.0) {
            continue;
        }
        const double fraction = found->spec.duration > 0.0 ? elapsed / found->spec.duration : 1.0;
        if (found->step) {
            found->step(found->spec.curve.valueAt(std::min(fraction, 1.0), found->spec.duration));
        }
        if (fraction >= 1.0) {
            const auto done = std::find_if(m_animations.begin(), m_animations.end(),
                                           [id](const Running &running) { return running.id == id; });
            if (done != m_animations.end()) {
                Running running = std::move(*done);
                m_animations.erase(done);
                finish(std::move(running), true);
            }
        }
    }
    if (m_animations.empty() && m_nextFrame.empty()) {
        m_frameTimer.stop();
    }
}

void Animator::finish(Running running, bool finished)
{
    if (running.completion && (!running.hasContext || running.context)) {
        running.completion(finished);
    }
}
