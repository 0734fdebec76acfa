#include "TimingCurve.h"

#include <algorithm>
#include <cmath>

TimingCurve::TimingCurve(Kind kind, qreal a, qreal b, qreal c, qreal d)
    : m_kind(kind)
    , m_a(a)
    , m_b(b)
    , m_c(c)
    , m_d(d)
{}

TimingCurve TimingCurve::cubicBezier(qreal x1, qreal y1, qreal x2, qreal y2)
{
    return TimingCurve(Kind::bezier, x1, y1, x2, y2);
}

TimingCurve TimingCurve::spring(qreal dampingRatio, qreal initialVelocity)
{
    return TimingCurve(Kind::spring, std::clamp<qreal>(dampingRatio, 0.01, 1.0), initialVelocity, 0, 0);
}

qreal TimingCurve::valueAt(qreal fraction, qreal duration) const
{
    const qreal t = std::clamp<qreal>(fraction, 0.0, 1.0);
    if (t >= 1.0) {
        return 1.0;
    }
    return m_kind == Kind::bezier ? bezierValueAt(t) : springValueAt(t, duration);
}

qreal TimingCurve::bezierValueAt(qreal x) const
{
    // The curve runs from (0,0) to (1,1) with control points (a,b) and (c,d); find the
    // parameter whose x is the time fraction, then take its y.
    const auto coordinate = [](qreal s, qreal p1, qreal p2) {
        const qreal u = 1.0 - s;
        return 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s;
    };
    qreal low = 0.0;
    qreal high = 1.0;
    qreal s = x;
    for (int i = 0; i < 40; ++i) {
        const qreal value = coordinate(s, m_a, m_c);
        if (std::abs(value - x) < 1e-7) {
            break;
        }
        (value < x ? low : high) = s;
        s = (low + high) / 2.0;
    }
    return coordinate(s, m_b, m_d);
}

qreal TimingCurve::springValueAt(qreal fraction, qreal duration) const
{
    // A damped oscillator from 0 towards 1 whose stiffness is chosen so that it has
    // settled (to within a thousandth) by the end of the duration. Time runs in
    // fractions of the duration, so the velocity per second becomes one per duration.
    const qreal zeta = m_a;
    const qreal velocity = m_b * duration;
    const qreal settle = 6.9; // e^-6.9 ≈ 0.001
    const qreal omega = settle / std::max<qreal>(zeta, 0.3);
    const qreal t = fraction;
    if (zeta >= 1.0) {
        const qreal envelope = std::exp(-omega * t);
        return 1.0 - envelope * (1.0 + (omega - velocity) * t);
    }
    const qreal damped = omega * std::sqrt(1.0 - zeta * zeta);
    const qreal envelope = std::exp(-zeta * omega * t);
    const qreal b = (zeta * omega - velocity) / damped;
    return 1.0 - envelope * (std::cos(damped * t) + b * std::sin(damped * t));
}
