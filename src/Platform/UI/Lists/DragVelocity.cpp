/*
 * Keeps a short, time-ordered trail of finger positions and turns it into a speed on request.
 * begin starts a new trail, add extends it and drops what is too old, and at measures from where
 * the finger was at the start of the recent window to the last sample.
 */
#include "DragVelocity.h"

void DragVelocity::begin(const QPointF &position, quint64 time)
{
    m_samples = {{position, time}};
}

void DragVelocity::add(const QPointF &position, quint64 time)
{
    // Events out of order tell nothing of the speed.
    if (!m_samples.isEmpty() && time < m_samples.constLast().time) {
        return;
    }
    m_samples.append({position, time});
    // Drops the oldest while the second is itself older than the window, so one sample before the
    // window stays to interpolate from.
    while (m_samples.size() > 2 && m_samples.at(1).time + recentMilliseconds < time) {
        m_samples.removeFirst();
    }
}

QPointF DragVelocity::at(quint64 time) const
{
    if (m_samples.isEmpty()) {
        return {};
    }
    const Sample &last = m_samples.constLast();
    // Where the finger was when the recent moments began, between the moves around then.
    const quint64 from = time > recentMilliseconds ? time - recentMilliseconds : 0;
    Sample start = m_samples.constFirst();
    for (qsizetype index = 1; index < m_samples.size() && start.time < from; ++index) {
        const Sample &next = m_samples.at(index);
        if (next.time >= from) {
            // Example: start at 0 ms, next at 100 ms, from at 20 ms gives a fraction of 0.2, a
            // fifth of the way.
            const qreal fraction = qreal(from - start.time) / qreal(next.time - start.time);
            start = {start.position + (next.position - start.position) * fraction, from};
        } else {
            start = next;
        }
    }
    if (time <= start.time) {
        return {};
    }
    // Example: 40 points over 80 ms give 40 × 1000 / 80 = 500 points per second.
    return (last.position - start.position) * (1000.0 / qreal(time - start.time));
}
