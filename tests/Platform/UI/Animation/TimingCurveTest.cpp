/*
 * Checks the curves that turn a fraction of an animation's duration into a fraction of the way to
 * the target. It compares the Bezier presets with reference values and checks that both kinds of
 * curve hold at the ends outside 0 to 1. For springs it checks overshoot, settling, that critical
 * damping never overshoots, and how the initial velocity scales with duration. Every check goes
 * through valueAt, whose second argument is the duration in seconds, as the velocity test shows.
 */
#include "Platform/UI/Animation/TimingCurve.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

TEST(TimingCurve, BezierCurvesFollowThePhonesControlPoints)
{
    // Reference values solved independently of the implementation.
    const struct
    {
        const char *name;
        TimingCurve curve;
        qreal fraction;
        qreal progress;
    } cases[] = {
        {"linear", TimingCurve::linear(), 0.3, 0.3},
        {"ease-in-out", TimingCurve::easeInOut(), 0.0, 0.0},
        {"ease-in-out", TimingCurve::easeInOut(), 0.1, 0.0197},
        {"ease-in-out", TimingCurve::easeInOut(), 0.25, 0.1292},
        {"ease-in-out", TimingCurve::easeInOut(), 0.5, 0.5},
        {"ease-in-out", TimingCurve::easeInOut(), 0.75, 0.8708},
        {"ease-in-out", TimingCurve::easeInOut(), 1.0, 1.0},
        {"ease-out", TimingCurve::easeOut(), 0.1, 0.1606},
        {"ease-out", TimingCurve::easeOut(), 0.25, 0.3781},
        {"ease-out", TimingCurve::easeOut(), 0.5, 0.6846},
        {"ease-out", TimingCurve::easeOut(), 0.9, 0.9830},
        {"ease-in", TimingCurve::easeIn(), 0.5, 0.3154},
    };
    for (const auto &c : cases) {
        // The tolerance of 1e-4 matches the four decimals of the reference values, and every case
        // passes the same duration of 0.25.
        EXPECT_NEAR(c.curve.valueAt(c.fraction, 0.25), c.progress, 1e-4) << c.name << " at " << c.fraction;
    }
}

TEST(TimingCurve, FractionsOutsideTheDurationAreHeldAtTheEnds)
{
    // One Bezier curve and one spring, so holding at the ends is checked for both kinds, and
    // compared exactly rather than within a tolerance.
    for (const TimingCurve &curve : {TimingCurve::easeOut(), TimingCurve::spring(0.3, 5.0)}) {
        EXPECT_EQ(curve.valueAt(-0.5, 0.4), 0.0);
        EXPECT_EQ(curve.valueAt(1.5, 0.4), 1.0);
    }
}

TEST(TimingCurve, ALooseSpringOvershootsThenSettlesOnTheTarget)
{
    const TimingCurve spring = TimingCurve::spring(0.3, 5.0);
    qreal highest = 0.0;
    qreal highestAt = 0.0;
    // Samples 101 evenly spaced fractions from 0 to 1 inclusive and keeps the first fraction where
    // the largest value appears.
    for (int i = 0; i <= 100; ++i) {
        const qreal value = spring.valueAt(i / 100.0, 0.4);
        if (value > highest) {
            highest = value;
            highestAt = i / 100.0;
        }
    }
    EXPECT_GT(highest, 1.2) << "a damping of 0.3 swings well past the target";
    EXPECT_LT(highestAt, 0.5) << "the swing comes early";
    for (const qreal fraction : {0.9, 0.95, 0.99}) {
        EXPECT_NEAR(spring.valueAt(fraction, 0.4), 1.0, 0.01) << "settled by " << fraction;
    }
    // Exact equality: however small the remaining swing near 0.99, the last fraction lands on the
    // target itself.
    EXPECT_EQ(spring.valueAt(1.0, 0.4), 1.0);
}

TEST(TimingCurve, ACriticallyDampedSpringNeverOvershoots)
{
    // Damping 1.0 with no initial velocity. Each sample must stay at or below the target and not
    // drop below the previous sample, with 1e-9 of slack for rounding.
    const TimingCurve spring = TimingCurve::spring(1.0, 0.0);
    qreal previous = 0.0;
    for (int i = 0; i <= 100; ++i) {
        const qreal value = spring.valueAt(i / 100.0, 0.5);
        EXPECT_LE(value, 1.0 + 1e-9) << "at " << i / 100.0;
        EXPECT_GE(value, previous - 1e-9) << "at " << i / 100.0;
        previous = value;
    }
}

TEST(TimingCurve, ASpringsInitialVelocityIsInTargetDistancesPerSecond)
{
    // A velocity of 5 per second over 0.4 s is a slope of 2 per duration at the start,
    // and the same spring over a longer animation starts proportionally steeper.
    const TimingCurve spring = TimingCurve::spring(0.3, 5.0);
    const qreal step = 1e-5;
    for (const qreal duration : {0.4, 1.0, 2.0}) {
        // A forward difference over 1e-5 of the duration approximates the starting slope. For
        // example, over 2.0 s the expected slope is 5 × 2.0 = 10 target distances per duration.
        EXPECT_NEAR(spring.valueAt(step, duration) / step, 5.0 * duration, 0.01)
            << "over " << duration << " s";
    }
}
