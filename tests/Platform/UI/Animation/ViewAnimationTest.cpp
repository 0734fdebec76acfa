/*
 * Exercises the helpers that fade and offset a widget and animate those two properties. Alpha is
 * carried by a QGraphicsOpacityEffect that is installed below full opacity and removed at 1.0, and
 * a fully transparent widget stops taking clicks. Translation is an offset laid over whatever
 * position the layout gives. Animations advance frame by frame through AnimationClock, or finish
 * at once under InstantAnimations. The tests check in-between values, completion callbacks, which
 * of two overlapping animations writes a property, and that a destroyed widget drops its callback.
 */
#include "Platform/UI/Animation/ViewAnimation.h"

#include "AnimationClock.h"
#include "InstantAnimations.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "PrintTo.h"

#include <QGraphicsOpacityEffect>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

TEST(ViewAnimation, AlphaBelowOneFadesTheWholeWidgetAndOneRemovesTheEffect)
{
    QWidget parent;
    auto *view = new QWidget(&parent);
    EXPECT_EQ(ViewAnimation::alpha(view), 1.0);

    ViewAnimation::setAlpha(view, 0.4);
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.4);
    EXPECT_DOUBLE_EQ(ViewAnimation::alpha(view), 0.4);

    ViewAnimation::setAlpha(view, 1.0);
    EXPECT_EQ(view->graphicsEffect(), nullptr) << "a fully opaque widget paints without an effect";
    EXPECT_EQ(ViewAnimation::alpha(view), 1.0);
}

TEST(ViewAnimation, AnInvisibleWidgetTakesNoClicksUntilItShowsAgain)
{
    QWidget parent;
    auto *view = new QWidget(&parent);
    auto *passive = new QWidget(&parent);
    passive->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (QWidget *widget : {view, passive}) {
        // Each widget goes to 0 and back to 0.5. The passive widget was transparent to mouse
        // events before the fade, so the round trip must not clear that setting.
        ViewAnimation::setAlpha(widget, 0.0);
        EXPECT_TRUE(widget->testAttribute(Qt::WA_TransparentForMouseEvents));
        ViewAnimation::setAlpha(widget, 0.5);
    }
    EXPECT_FALSE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(passive->testAttribute(Qt::WA_TransparentForMouseEvents)) << "its own setting is kept";
}

TEST(ViewAnimation, TranslationMovesAwayFromTheLaidOutPositionAndSurvivesRelayout)
{
    QWidget parent;
    parent.resize(200, 400);
    auto *layout = new AnchorLayout(&parent);
    auto *view = new QWidget;
    layout->pin(view)
        .top(Anchor::parent().top + 100)
        .leading(Anchor::parent().leading + 10)
        .width(50)
        .height(20);
    parent.show();
    // The anchors give leading + 10 and top + 100, which is the untranslated position the offsets
    // below build on.
    ASSERT_EQ(view->pos(), QPoint(10, 100));

    ViewAnimation::setTranslation(view, QPointF(0, 24));
    EXPECT_EQ(view->pos(), QPoint(10, 124));
    EXPECT_EQ(ViewAnimation::translation(view), QPointF(0, 24));

    layout->pin(view)
        .top(Anchor::parent().top + 200)
        .leading(Anchor::parent().leading + 30)
        .width(50)
        .height(20);
    layout->activate();
    // The new anchors give (30, 200), and the kept offset of (0, 24) adds to it to make (30, 224).
    EXPECT_EQ(view->pos(), QPoint(30, 224)) << "the offset stays on top of the new layout";

    ViewAnimation::setTranslation(view, QPointF());
    EXPECT_EQ(view->pos(), QPoint(30, 200));
}

TEST(ViewAnimation, AnimatesToItsTargetAndCompletes)
{
    QWidget parent;
    auto *view = new QWidget(&parent);
    view->move(5, 5);
    ViewAnimation::setAlpha(view, 0.0);
    ViewAnimation::setTranslation(view, QPointF(0, 24));

    QList<bool> completions;
    AnimationClock clock;
    // Animates from alpha 0 and an offset of 24 below (5, 5). The 0.3 is the duration in seconds:
    // the clock steps in milliseconds, so 150 is halfway and the second 150 ends it.
    ViewAnimation::animate(view, {1.0, QPointF()}, {0.3, 0.0, TimingCurve::linear()},
                           [&](bool finished) { completions << finished; });
    clock.advance(150);
    EXPECT_GT(ViewAnimation::alpha(view), 0.0) << "passes through the values in between";
    EXPECT_LT(ViewAnimation::alpha(view), 1.0) << "passes through the values in between";
    EXPECT_GT(view->y(), 5);
    // Halfway through, y lies strictly between the start at 5 + 24 = 29 and the target 5.
    EXPECT_LT(view->y(), 29);
    EXPECT_TRUE(completions.isEmpty());

    clock.advance(150);
    EXPECT_EQ(completions, QList<bool>{true});
    EXPECT_EQ(ViewAnimation::alpha(view), 1.0);
    EXPECT_EQ(view->pos(), QPoint(5, 5));
}

TEST(ViewAnimation, AnimatesOnlyTheGivenPropertiesAndAtOnceInInstantMode)
{
    InstantAnimations instant;
    QWidget parent;
    auto *view = new QWidget(&parent);
    ViewAnimation::setTranslation(view, QPointF(3, 4));

    bool completed = false;
    // A nullopt translation leaves that property alone. Under InstantAnimations the completion
    // runs before animate returns, with finished true.
    ViewAnimation::animate(view, {0.25, std::nullopt}, {}, [&](bool finished) { completed = finished; });
    EXPECT_TRUE(completed);
    EXPECT_DOUBLE_EQ(ViewAnimation::alpha(view), 0.25);
    EXPECT_EQ(ViewAnimation::translation(view), QPointF(3, 4));
}

TEST(ViewAnimation, TheNewestAnimationOfAPropertyDrivesIt)
{
    QWidget parent;
    auto *view = new QWidget(&parent);
    QList<QString> completions;
    // Frames at the moments that matter: a busy machine may run none before both have ended.
    AnimationClock clock;
    ViewAnimation::animate(view, {0.0, std::nullopt}, {0.2, 0.0, TimingCurve::linear()},
                           [&](bool) { completions << QStringLiteral("slow fade out"); });
    ViewAnimation::animate(view, {1.0, std::nullopt}, {0.02, 0.0, TimingCurve::linear()},
                           [&](bool) { completions << QStringLiteral("quick fade in"); });

    // The quick fade ends at 20 ms and the slow one at 200 ms, so the second step covers the
    // remaining 180.
    clock.advance(20);
    clock.advance(180);
    EXPECT_EQ(completions, (QList<QString>{QStringLiteral("quick fade in"), QStringLiteral("slow fade out")}))
        << "the older animation still runs to its end";
    EXPECT_EQ(ViewAnimation::alpha(view), 1.0) << "but no longer writes the alpha";

    // Starts another 0.2 s fade out and then sets the alpha directly. After the full 200 ms the
    // animator is idle and the directly set value is still in place.
    ViewAnimation::animate(view, {0.0, std::nullopt}, {0.2, 0.0, TimingCurve::linear()});
    ViewAnimation::setAlpha(view, 0.7);
    clock.advance(200);
    EXPECT_FALSE(Animator::shared().isRunning());
    EXPECT_DOUBLE_EQ(ViewAnimation::alpha(view), 0.7)
        << "setting a value at once wins over a running animation";
}

TEST(ViewAnimation, AWidgetDestroyedMidAnimationDropsItsCompletion)
{
    auto parent = std::make_unique<QWidget>();
    auto *view = new QWidget(parent.get());
    bool completed = false;
    ViewAnimation::animate(view, {0.0, QPointF(0, 24)}, {0.03, 0.0, TimingCurve::linear()},
                           [&](bool) { completed = true; });
    // Deleting the parent deletes the view with it while its 30 ms animation is still pending.
    parent.reset();

    QObject witnessContext;
    bool witnessed = false;
    // A second 30 ms animation on an unrelated context serves as a marker. Once its completion has
    // run in real time, the view's animation would have ended too, so a completion that never ran
    // was dropped.
    Animator::shared().animate({0.03, 0.0, TimingCurve::linear()}, &witnessContext, {},
                               [&](bool) { witnessed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return witnessed; }, 2000));
    EXPECT_FALSE(completed);
}
