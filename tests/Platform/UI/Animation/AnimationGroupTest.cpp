/*
 * Tests AnimationGroup, which gives out member completions through add() and calls its own
 * completion once. That call waits for two things: the group has been destroyed (closed), and
 * every member handed out has reported. The group reports false if a cancelled member or one whose
 * context was destroyed is among them, and it never calls back if its own context is gone by then.
 * Members are real Animator animations, sometimes wrapped so the test can log the order they end
 * in.
 */
#include "Platform/UI/Animation/AnimationGroup.h"

#include "InstantAnimations.h"

#include <QList>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Short enough that waits finish well inside the two-second timeouts.
const Animator::Spec briefly{0.05, 0.0, TimingCurve::linear()};

} // namespace

TEST(AnimationGroup, WithoutMembersCompletesAtOnceWhenClosed)
{
    QObject context;
    QList<bool> completions;
    {
        AnimationGroup group(&context, [&](bool finished) { completions << finished; });
        EXPECT_TRUE(completions.isEmpty()) << "not while members may still be added";
    }
    EXPECT_EQ(completions, QList<bool>{true});
}

TEST(AnimationGroup, InInstantModeCompletesOnceAfterTheGroupIsClosed)
{
    InstantAnimations instant;
    QObject context;
    QList<bool> completions;
    {
        AnimationGroup group(&context, [&](bool finished) { completions << finished; });
        for (int i = 0; i < 3; ++i) {
            // In instant mode each member ends inside animate, so all three have reported before
            // the group closes; the completion must still wait for the close.
            Animator::shared().animate({0.5, i * 0.3, TimingCurve::easeInOut()}, &context, {}, group.add());
            EXPECT_TRUE(completions.isEmpty()) << "member " << i << " has ended but the group is still open";
        }
    }
    EXPECT_EQ(completions, QList<bool>{true});
}

TEST(AnimationGroup, CompletesOnceAfterItsLastMemberEnds)
{
    QObject context;
    QList<int> ended;
    QList<bool> completions;
    {
        AnimationGroup group(&context, [&](bool finished) { completions << finished; });
        for (const int member : {0, 1, 2}) {
            // The group's completion is wrapped so the test logs the member's end before
            // forwarding finished to the group.
            const Animator::Completion done = group.add();
            // Delays of 0, 0.03 and 0.06 seconds make the members end in order 0, 1, 2.
            Animator::shared().animate({0.03, member * 0.03, TimingCurve::linear()}, &context, {},
                                       [&ended, done, member](bool finished) {
                                           ended << member;
                                           done(finished);
                                       });
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !completions.isEmpty(); }, 2000));
    EXPECT_EQ(ended, (QList<int>{0, 1, 2}));
    EXPECT_EQ(completions, QList<bool>{true});
}

TEST(AnimationGroup, ReportsUnfinishedWhenAMemberWasCancelledOrLostItsView)
{
    QObject context;
    auto vanishing = std::make_unique<QObject>();
    QList<bool> completions;
    {
        AnimationGroup group(&context, [&](bool finished) { completions << finished; });
        Animator::shared().animate(briefly, &context, {}, group.add());
        // This member's context is destroyed after the group closes; the group still completes,
        // reporting false.
        Animator::shared().animate(briefly, vanishing.get(), {}, group.add());
    }
    vanishing.reset();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !completions.isEmpty(); }, 2000));
    EXPECT_EQ(completions, QList<bool>{false}) << "the member whose view went away still ends the group";

    completions.clear();
    {
        AnimationGroup group(&context, [&](bool finished) { completions << finished; });
        const int cancelled = Animator::shared().animate(briefly, &context, {}, group.add());
        // Cancelled at once, so this member has reported false by the time the scope closes, and
        // the group completes on close.
        Animator::shared().cancel(cancelled);
    }
    EXPECT_EQ(completions, QList<bool>{false});
}

TEST(AnimationGroup, DropsItsCompletionWhenItsContextIsGone)
{
    auto context = std::make_unique<QObject>();
    QObject memberContext;
    bool memberEnded = false;
    int completions = 0;
    {
        // The group's context is separate from the member's, so only the group's context is
        // destroyed below.
        AnimationGroup group(context.get(), [&](bool) { ++completions; });
        const Animator::Completion done = group.add();
        Animator::shared().animate(briefly, &memberContext, {}, [&memberEnded, done](bool finished) {
            memberEnded = true;
            done(finished);
        });
    }
    // Destroyed while the member is still running: the member ends normally, but the group's
    // completion must not run.
    context.reset();

    // Waiting on the member makes sure the group would already have completed if it were going to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return memberEnded; }, 2000));
    EXPECT_EQ(completions, 0);
}
