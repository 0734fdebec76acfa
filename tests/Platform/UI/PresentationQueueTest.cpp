/*
 * Tests how presents and dismisses asked for during a running transition are queued and then run
 * in order. HeldScreen logs its way in or out and keeps the completion instead of calling it, so a
 * transition stays open until finish() is called. take() empties the log between checks and drops
 * load lines. Each test follows the same pattern: ask, check the log, finish, and check the log
 * again.
 */
#include "LoggingViewController.h"
#include "PaintCounter.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// A screen that draws its own way in and out and holds each transition until the test
// ends it, so that requests can be made while one runs.
class HeldScreen : public LoggingViewController
{
public:
    HeldScreen(const QString &name, QStringList &log)
        : LoggingViewController(name, log)
    {
        // The custom style routes transitions through animateCustomTransition, which is where the
        // screen holds them.
        setModalPresentationStyle(PresentationStyle::custom);
    }

    // True while a transition's completion is held and not yet run.
    bool isHolding() const { return bool(m_held); }
    // Ends the transition that runs; what it sets off runs now.
    void finish() { std::exchange(m_held, {})(); }

protected:
    void animateCustomTransition(bool presenting, bool, std::function<void()> done) override
    {
        m_log << m_name + (presenting ? u".comesIn"_s : u".goesOut"_s);
        // The completion is stored rather than called, so the transition stays running until
        // finish().
        m_held = std::move(done);
    }

private:
    std::function<void()> m_held;
};

class PresentationQueue : public testing::Test
{
protected:
    PresentationQueue()
    {
        // The root is set and shown before each test, so presents have a window to run in.
        window.setRootViewController(root);
        window.show();
    }

    HeldScreen *screen(const QString &name) { return new HeldScreen(name, log); }
    // The log since the last call, without the views' loading.
    QStringList take()
    {
        // Exchanging with an empty list means the next take() sees only lines logged after this
        // one.
        QStringList taken = std::exchange(log, {});
        // Load lines depend on when a view is first built, so they are dropped to keep
        // expectations limited to appearance and transition calls.
        taken.removeIf([](const QString &line) { return line.endsWith(u".load"_s); });
        return taken;
    }
    // Shows `screen` over the root, its transition ended.
    void presentAndFinish(HeldScreen *shown)
    {
        root->present(shown, true);
        shown->finish();
        // The log is discarded so the test starts from the screen already shown.
        take();
    }

    QStringList log;
    Window window;
    ViewController *root = new ViewController;
};

} // namespace

TEST_F(PresentationQueue, PresentsAskedForWhileOneComesInWaitAndThenGoOnTopInTurn)
{
    HeldScreen *first = screen(u"first"_s);
    HeldScreen *second = screen(u"second"_s);
    HeldScreen *third = screen(u"third"_s);
    QStringList completions;
    root->present(first, true, [&] { completions << u"first"_s; });
    root->present(second, true, [&] { completions << u"second"_s; });
    // Only the first present starts; the second and third wait for the one before them to end.
    root->present(third, true, [&] { completions << u"third"_s; });
    EXPECT_EQ(take(), (QStringList{u"first.willAppear"_s, u"first.comesIn"_s}));
    EXPECT_EQ(first->presentedViewController(), nullptr) << "the others wait";

    first->finish();
    // Ending the first transition runs didAppear and then starts the second, on top of the first.
    EXPECT_EQ(take(), (QStringList{u"first.didAppear"_s, u"second.willAppear"_s, u"second.comesIn"_s}));
    EXPECT_EQ(first->presentedViewController(), second);
    second->finish();
    EXPECT_EQ(second->presentedViewController(), third);
    third->finish();

    // Completions run in the order the presents were asked for.
    EXPECT_EQ(completions, (QStringList{u"first"_s, u"second"_s, u"third"_s}));
    EXPECT_EQ(third->presentingViewController(), second);
}

TEST_F(PresentationQueue, APresentAskedForWhileOneGoesOutGoesOnThePresenterOnceTheOtherIsGone)
{
    // Asked for by the presenter, by the leaving screen, or by a screen inside the leaving one.
    for (const char *asker : {"presenter", "leaving", "inside"}) {
        SCOPED_TRACE(asker);
        HeldScreen *leaving = screen(u"leaving"_s);
        auto *inside = new ViewController;
        leaving->addChild(inside);
        HeldScreen *next = screen(u"next"_s);
        presentAndFinish(leaving);

        root->dismiss(true);
        const std::map<std::string, ViewController *> askers{
            {"presenter", root}, {"leaving", leaving}, {"inside", inside}};
        // Whichever of the three asks, the present waits for the leaving screen to go and then
        // goes on the root.
        askers.at(asker)->present(next, true);
        EXPECT_EQ(take(), (QStringList{u"leaving.willDisappear"_s, u"leaving.goesOut"_s}));

        leaving->finish();
        EXPECT_EQ(take(), (QStringList{u"leaving.didDisappear"_s, u"next.willAppear"_s, u"next.comesIn"_s}));
        EXPECT_EQ(root->presentedViewController(), next);
        EXPECT_EQ(next->presentingViewController(), root);

        next->finish();
        // This dismiss, though not animated, still goes through the held transition, hence the
        // second finish. Deferred deletes are flushed before the next pass.
        root->dismiss(false);
        next->finish();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        take();
    }
}

TEST_F(PresentationQueue, ADismissAskedForWhileTheScreenComesInClosesItOnceItIsIn)
{
    HeldScreen *shown = screen(u"shown"_s);
    root->present(shown, true);
    bool dismissed = false;
    // A dismiss asked for while the screen comes in waits until it is in, and its completion waits
    // until it is gone.
    shown->dismiss(true, [&] { dismissed = true; });
    EXPECT_EQ(take(), (QStringList{u"shown.willAppear"_s, u"shown.comesIn"_s}));

    shown->finish();
    EXPECT_EQ(take(), (QStringList{u"shown.didAppear"_s, u"shown.willDisappear"_s, u"shown.goesOut"_s}));
    EXPECT_FALSE(dismissed);
    shown->finish();
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PresentationQueue, MoreDismissesOfAScreenGoingOutAreIgnoredButEachCompletionRunsOnceItIsGone)
{
    HeldScreen *leaving = screen(u"leaving"_s);
    presentAndFinish(leaving);
    QStringList completions;
    const auto note = [&](const QString &who) {
        // who is captured by value because the temporary string ends before the completion runs.
        // Each completion checks that the screen is already gone.
        return [&, who] {
            EXPECT_EQ(root->presentedViewController(), nullptr) << who.toStdString();
            completions << who;
        };
    };

    root->dismiss(true, note(u"first"_s));
    leaving->dismiss(true, note(u"the screen itself"_s));
    root->dismiss(true, note(u"the presenter again"_s));
    root->dismiss(true);
    // Only the first dismiss starts a way out; the later ones add only their completions.
    EXPECT_EQ(take(), (QStringList{u"leaving.willDisappear"_s, u"leaving.goesOut"_s})) << "one way out";
    EXPECT_TRUE(completions.isEmpty());

    leaving->finish();
    EXPECT_EQ(take(), QStringList{u"leaving.didDisappear"_s});
    EXPECT_EQ(completions, (QStringList{u"first"_s, u"the screen itself"_s, u"the presenter again"_s}));
}

TEST_F(PresentationQueue, RequestsWaitInTheOrderAsked)
{
    HeldScreen *first = screen(u"first"_s);
    HeldScreen *second = screen(u"second"_s);
    root->present(first, true);
    // While the first comes in: close it, then show the second.
    root->dismiss(true);
    // Both requests are made while the first screen comes in, and they run in that order.
    root->present(second, true);

    first->finish();
    EXPECT_EQ(take(), (QStringList{u"first.willAppear"_s, u"first.comesIn"_s, u"first.didAppear"_s,
                                   u"first.willDisappear"_s, u"first.goesOut"_s}));
    first->finish();
    EXPECT_EQ(take(), (QStringList{u"first.didDisappear"_s, u"second.willAppear"_s, u"second.comesIn"_s}));
    EXPECT_EQ(root->presentedViewController(), second);
}

TEST_F(PresentationQueue, AScreenWaitingOnAPresenterThatGoesAwayGoesWithIt)
{
    HeldScreen *first = screen(u"first"_s);
    root->present(first, true);
    QPointer<ViewController> waiting = screen(u"waiting"_s);
    bool completed = false;
    root->present(waiting, true, [&] { completed = true; });

    window.setRootViewController(new ViewController);
    // Replacing the root controller leads to the old one's deletion. Flushing deferred deletes
    // removes it, together with the screen waiting on it, whose completion never runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(waiting.isNull());
    EXPECT_FALSE(completed);
}

// An animated close ends on a whole frame: the screen below is drawn without the one that
// went before the completion starts what may hold the next frame back.
TEST_F(PresentationQueue, AnAnimatedCloseDrawsTheScreenBelowBeforeItsCompletion)
{
    HeldScreen *shown = screen(u"shown"_s);
    presentAndFinish(shown);
    // Pending paints are processed first, so the counter sees only paints caused by the close.
    QCoreApplication::processEvents();
    PaintCounter counter(root->view());
    // A value of −1 means the completion has not run.
    int paintsBeforeCompletion = -1;
    root->dismiss(true, [&] { paintsBeforeCompletion = counter.paints; });
    // The count is zeroed after the dismiss is asked for, so only paints during the close are
    // counted.
    counter.paints = 0;

    shown->finish();

    // A positive count at completion shows the root was drawn before the completion ran.
    EXPECT_GT(paintsBeforeCompletion, 0);
}
