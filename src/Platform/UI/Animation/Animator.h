#pragma once

#include "TimingCurve.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

// The one driver of every animation and delayed block in the app. Each frame, one per
// refresh of the screen the app's window is on, it advances the running animations; an
// animation calls its step with the eased progress and, at the end, its completion once. A
// global switch makes every animation and delayed block finish at once, for tests and
// screenshots.
class Animator : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(qreal progress)>;
    using Completion = std::function<void(bool finished)>;

    struct Spec
    {
        double duration = 0.25; // seconds
        double delay = 0.0;     // seconds
        TimingCurve curve = TimingCurve::easeInOut();
    };

    // What a test sees of each started animation in recording mode.
    struct Record
    {
        double duration;
        double delay;
    };

    static Animator &shared();

    // Starts an animation; step and completion run on the GUI thread while context lives.
    // Returns an id for cancel().
    int animate(const Spec &spec, const QObject *context, Step step, Completion completion = {});
    // Ends an animation now: its completion runs with finished = false.
    void cancel(int id);
    // Runs block after delay seconds while context lives.
    void after(double delay, const QObject *context, std::function<void()> block);
    // Runs block at the next frame while context lives: the window paints what this turn
    // changed first, so work too large for one frame can be spread over two.
    void nextFrame(const QObject *context, std::function<void()> block);
    // Runs each step at a frame of its own, from the next one on, in order, while context
    // lives: one piece of work too large for one frame, cut into pieces.
    void frameByFrame(const QObject *context, std::vector<std::function<void()>> steps);

    // Every animation ends as it starts (step(1), then completion(true)), and delayed
    // blocks run as they are scheduled.
    void setInstant(bool instant) { m_instant = instant; }
    bool isInstant() const { return m_instant; }

    // For tests: keep a record of each started animation.
    void setRecording(bool recording);
    const QList<Record> &records() const { return m_records; }

    bool isRunning() const { return !m_animations.empty() || !m_nextFrame.empty(); }

    // For tests: the animations' time, in milliseconds, comes from `clock` instead of the
    // steady clock (none puts that back), and runFrame() moves every animation to it at
    // once; a test then sees the moments it chooses, however busy the machine is.
    void setClock(std::function<qint64()> clock) { m_testClock = std::move(clock); }
    void runFrame() { tick(); }

private:
    struct Running
    {
        int id;
        Spec spec;
        QPointer<const QObject> context;
        bool hasContext;
        Step step;
        Completion completion;
        qint64 startMilliseconds;
    };

    struct Deferred
    {
        QPointer<const QObject> context;
        std::function<void()> block;
    };

    Animator();
    qint64 now() const { return m_testClock ? m_testClock() : m_clock.elapsed(); }
    void startFrames();
    void scheduleFrame();
    void tick();
    void finish(Running running, bool finished);

    QTimer m_frameTimer;
    QElapsedTimer m_clock;
    qint64 m_nextFrameNanoseconds = 0; // on m_clock
    std::function<qint64()> m_testClock;
    std::vector<Running> m_animations;
    std::vector<Deferred> m_nextFrame;
    int m_nextId = 1;
    bool m_instant = false;
    bool m_recording = false;
    QList<Record> m_records;
};
