#pragma once

#include <QtGlobal>

// How an animation's progress follows its time: the phone's cubic Bézier curves,
// or a spring that may overshoot before it settles.
class TimingCurve
{
public:
    static TimingCurve linear() { return cubicBezier(0.0, 0.0, 1.0, 1.0); }
    static TimingCurve easeIn() { return cubicBezier(0.42, 0.0, 1.0, 1.0); }
    static TimingCurve easeOut() { return cubicBezier(0.0, 0.0, 0.58, 1.0); }
    static TimingCurve easeInOut() { return cubicBezier(0.42, 0.0, 0.58, 1.0); }
    static TimingCurve cubicBezier(qreal x1, qreal y1, qreal x2, qreal y2);
    // A spring that reaches its target within the animation's duration: dampingRatio 1
    // settles without overshoot, lower values swing past the target first; the initial
    // velocity is in target distances per second, as on the phone.
    static TimingCurve spring(qreal dampingRatio, qreal initialVelocity);

    // The progress at a fraction (0..1) of an animation lasting `duration` seconds; only a
    // spring needs the duration, to turn its velocity per second into one per duration.
    // Springs may leave 0..1 on the way.
    qreal valueAt(qreal fraction, qreal duration) const;

private:
    enum class Kind
    {
        bezier,
        spring
    };
    TimingCurve(Kind kind, qreal a, qreal b, qreal c, qreal d);

    qreal bezierValueAt(qreal x) const;
    qreal springValueAt(qreal fraction, qreal duration) const;

    Kind m_kind;
    qreal m_a, m_b, m_c, m_d; // Bézier control points, or damping ratio and velocity
};
