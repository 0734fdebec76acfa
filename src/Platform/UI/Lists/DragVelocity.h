#pragma once

#include <QList>
#include <QPointF>

// The speed of a finger at the moment it lifts, from its moves over the last moments
// before: a finger that was still moving then glides the content on, one that rested
// first does not, however the events happened to be spaced. Times are the events' own,
// in milliseconds.
class DragVelocity
{
public:
    // How far back the moves count: a finger that rested this long has no speed left.
    static constexpr quint64 recentMilliseconds = 80;

    void begin(const QPointF &position, quint64 time);
    void add(const QPointF &position, quint64 time);
    // Points per second at `time`: the way the finger went over the recent moments,
    // as a steady speed.
    QPointF at(quint64 time) const;

private:
    struct Sample
    {
        QPointF position;
        quint64 time;
    };
    // Oldest first; one sample older than the recent moments stays, as where they began.
    QList<Sample> m_samples;
};
