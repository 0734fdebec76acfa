/*
 * Tests the shared Animator singleton. animate takes a spec of duration, delay and timing curve, a
 * context QObject, a step called each frame with progress, and a completion called with whether it
 * finished; it returns an id for cancel. Frames come from the screen refresh, or one at a time
 * from runFrame, and with an InstantAnimations in scope the work runs within the call. A destroyed
 * context drops its pending steps and completion. The tests also cover after, nextFrame,
 * frameByFrame and recording of timings.
 */
#include "Platform/UI/Animation/Animator.h"

#include "InstantAnimations.h"

#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The log of one animation: every progress its step saw and how it completed.
struct Trace
{
    QList<qreal> progress;
    QList<bool> completions;

    // The lambdas capture this, so a Trace must outlive every animation it is handed to.
    Animator::Step step()
    {
        return [this](qreal value) { progress.append(value); };
    }
    Animator::Completion completion()
    {
        return [this](bool finished) { completions.append(finished); };
    }
};

} // namespace

TEST(Animator, InstantModeRunsADelayedChainAtOnceAndInOrder)
{
    InstantAnimations instant;
    QObject context;
    QStringList events;
    // Two seconds of animations and delays, each started from the previous completion.
    Animator::shared().animate(
        {0.5, 0.0, TimingCurve::easeOut()}, &context,
        [&](qreal p) { events << QStringLiteral("first %1").arg(p); },
        [&](bool finished) {
            events << QStringLiteral("first done %1").arg(finished);
            // Started from inside the first completion. With animations instant, this second
            // animation, with its 0.3 delay and spring curve, also runs to the end before the
            // outer call returns.
            Animator::shared().animate(
                {0.5, 0.3, TimingCurve::spring(0.3, 5.0)}, &context,
                [&](qreal p) { events << QStringLiteral("second %1").arg(p); },
                [&](bool finished) {
                    events << QStringLiteral("second done %1").arg(finished);
                    // In instant mode the 0.7-second wait also fires immediately, inside the
                    // second completion.
                    Animator::shared().after(0.7, &context, [&] { events << QStringLiteral("third done"); });
                });
        });

    // arg formats both true and progress 1.0 as "1"; each step sees only its final progress.
    EXPECT_EQ(events, (QStringList{QStringLiteral("first 1"), QStringLiteral("first done 1"),
                                   QStringLiteral("second 1"), QStringLiteral("second done 1"),
                                   QStringLiteral("third done")}));
    // Nothing is left pending once the chain has run.
    EXPECT_FALSE(Animator::shared().isRunning());
}

TEST(Animator, RunsAnAnimationOverItsDurationAndCompletesOnce)
{
    QObject context;
    Trace trace;
    Animator::shared().animate({0.1, 0.0, TimingCurve::linear()}, &context, trace.step(), trace.completion());

    // The first step waits for a frame, so right after animate nothing has been logged.
    EXPECT_TRUE(trace.progress.isEmpty()) << "nothing happens before the first frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !trace.completions.isEmpty(); }, 2000));
    EXPECT_EQ(trace.completions, QList<bool>{true});
    ASSERT_FALSE(trace.progress.isEmpty());
    EXPECT_EQ(trace.progress.last(), 1.0);
    // With a linear curve, progress never goes backwards from frame to frame.
    EXPECT_TRUE(std::is_sorted(trace.progress.begin(), trace.progress.end()));
}

// One frame per refresh of the screen the window is on: a busy machine may drop frames,
// but none comes sooner than the screen could show it, and they do not come far more
// rarely.
TEST(Animator, StepsAsOftenAsTheWindowsScreenRefreshes)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QObject context;
    Trace trace;
    const double seconds = 1.0;
    Animator::shared().animate({seconds, 0.0, TimingCurve::linear()}, &context, trace.step(),
                               trace.completion());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !trace.completions.isEmpty(); }, 10000));
    const qreal rate = window.screen()->refreshRate();
    // At 60 Hz, one second allows at most 61 steps and at least 15.
    EXPECT_LE(trace.progress.size(), qFloor(seconds * rate) + 1) << "at " << rate << " Hz";
    EXPECT_GE(trace.progress.size(), qFloor(seconds * rate / 4)) << "at " << rate << " Hz";
}

TEST(Animator, ADestroyedContextDropsStepAndCompletion)
{
    auto context = std::make_unique<QObject>();
    Trace dropped;
    Animator::shared().animate({0.05, 0.0, TimingCurve::linear()}, context.get(), dropped.step(),
                               dropped.completion());
    // Destroyed before the first frame, so neither the step nor the completion may run.
    context.reset();

    // A witness with the same timing shows when the dropped one would have ended.
    QObject witnessContext;
    Trace witness;
    Animator::shared().animate({0.05, 0.0, TimingCurve::linear()}, &witnessContext, witness.step(),
                               witness.completion());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !witness.completions.isEmpty(); }, 2000));

    EXPECT_TRUE(dropped.progress.isEmpty());
    EXPECT_TRUE(dropped.completions.isEmpty());
}

TEST(Animator, CancelEndsAnAnimationUnfinishedAndStopsItsSteps)
{
    QObject context;
    Trace cancelled;
    const int id = Animator::shared().animate({0.05, 0.0, TimingCurve::linear()}, &context, cancelled.step(),
                                              cancelled.completion());
    // Cancel calls the completion with false synchronously, before any frame.
    Animator::shared().cancel(id);
    EXPECT_EQ(cancelled.completions, QList<bool>{false});

    Trace witness;
    Animator::shared().animate({0.05, 0.0, TimingCurve::linear()}, &context, witness.step(),
                               witness.completion());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !witness.completions.isEmpty(); }, 2000));
    EXPECT_TRUE(cancelled.progress.isEmpty());
    EXPECT_EQ(cancelled.completions, QList<bool>{false}) << "cancelled once, never completed again";

    // A second cancel of an id that has already ended neither calls the completion again nor
    // fails.
    Animator::shared().cancel(id);
    EXPECT_EQ(cancelled.completions.size(), 1) << "cancelling an ended animation does nothing";
}

TEST(Animator, RecordsTheTimingOfStartedAnimations)
{
    InstantAnimations instant;
    Animator::shared().setRecording(true);
    // A null context and an empty step are accepted; only the timing is recorded.
    Animator::shared().animate({0.4, 0.0, TimingCurve::easeInOut()}, nullptr, {});
    Animator::shared().after(0.2, nullptr, [] {});
    const QList<Animator::Record> records = Animator::shared().records();
    Animator::shared().setRecording(false);

    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].duration, 0.4);
    EXPECT_EQ(records[0].delay, 0.0);
    // after is recorded as zero duration carrying its wait as the delay.
    EXPECT_EQ(records[1].duration, 0.0);
    EXPECT_EQ(records[1].delay, 0.2);
}

TEST(Animator, DefersABlockToTheNextFrameAndItsOwnToTheOneAfter)
{
    QStringList events;
    auto context = std::make_unique<QObject>();
    auto gone = std::make_unique<QObject>();
    // A nextFrame queued from inside a running block goes to the following frame, not the one
    // being run.
    Animator::shared().nextFrame(context.get(), [&] {
        events << QStringLiteral("first");
        Animator::shared().nextFrame(context.get(), [&] { events << QStringLiteral("second"); });
    });
    // Its context is destroyed before any frame runs, so this block must never run.
    Animator::shared().nextFrame(gone.get(), [&] { events << QStringLiteral("dropped"); });
    gone.reset();
    EXPECT_TRUE(events.isEmpty()) << "nothing runs before the next frame";
    // Pending deferred blocks keep the animator running.
    EXPECT_TRUE(Animator::shared().isRunning());

    Animator::shared().runFrame();
    EXPECT_EQ(events, QStringList{QStringLiteral("first")});
    Animator::shared().runFrame();
    EXPECT_EQ(events, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    // After two frames nothing is queued, so the animator stops.
    EXPECT_FALSE(Animator::shared().isRunning());

    // The frames come by themselves; with animations instant, a deferred block runs at once.
    events.clear();
    Animator::shared().nextFrame(context.get(), [&] { events << QStringLiteral("timed"); });
    // Without instant mode the frame arrives on its own, with no runFrame call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.isEmpty(); }, 2000));
    // From here on animations are instant, so the next deferred block runs inside nextFrame and
    // needs no wait.
    InstantAnimations instant;
    Animator::shared().nextFrame(context.get(), [&] { events << QStringLiteral("instant"); });
    EXPECT_EQ(events, (QStringList{QStringLiteral("timed"), QStringLiteral("instant")}));
}

// Steps cut from one piece of work run a frame apart, in order, and stop once their
// context has gone, whether a step ended it or something else did.
TEST(Animator, RunsStepsFrameByFrameWhileTheirContextLives)
{
    QStringList events;
    auto context = std::make_unique<QObject>();
    // Makes a step that appends name; events is captured by reference and outlives every step.
    const auto step = [&](const QString &name) { return [&events, name] { events << name; }; };
    Animator::shared().frameByFrame(context.get(),
                                    {step(QStringLiteral("build")), step(QStringLiteral("lay out")),
                                     [&] {
                                         events << QStringLiteral("present");
                                         // This step destroys the context itself, so the step
                                         // queued after it must be dropped.
                                         context.reset();
                                     },
                                     step(QStringLiteral("dropped"))});
    EXPECT_TRUE(events.isEmpty()) << "nothing runs before the next frame";
    for (const QStringList &shown :
         {QStringList{QStringLiteral("build")},
          QStringList{QStringLiteral("build"), QStringLiteral("lay out")},
          QStringList{QStringLiteral("build"), QStringLiteral("lay out"), QStringLiteral("present")}}) {
        // Each frame runs exactly one step, in the order given.
        Animator::shared().runFrame();
        EXPECT_EQ(events, shown);
    }
    Animator::shared().runFrame();
    EXPECT_EQ(events.size(), 3) << "the step after the one that ended the context is dropped";
    EXPECT_FALSE(Animator::shared().isRunning());

    auto gone = std::make_unique<QObject>();
    // Its context is gone before the first frame, so this step never runs.
    Animator::shared().frameByFrame(gone.get(), {step(QStringLiteral("never"))});
    gone.reset();
    Animator::shared().runFrame();
    EXPECT_EQ(events.size(), 3);
}
