#pragma once

#include "Platform/UI/Animation/ViewAnimation.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

// The frames a widget is placed at, each with the widget's alpha at that moment, in
// order and without repeats; the log may outlive the widget. With instant animations a
// toast passes through its frames within one call, so this is how a test sees where it
// rested on the way. `onFrame` runs once, the first time the widget reaches `frame`.
class FrameLog : public QObject
{
public:
    struct Stop
    {
        QRect frame;
        qreal alpha;
    };

    explicit FrameLog(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }

    void onFrame(const QRect &frame, std::function<void()> action)
    {
        m_trigger = frame;
        m_action = std::move(action);
    }

    QList<QRect> frames() const
    {
        QList<QRect> result;
        for (const Stop &stop : m_stops) {
            result.append(stop.frame);
        }
        return result;
    }
    const QList<Stop> &stops() const { return m_stops; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize) {
            return false;
        }
        const QRect frame = m_widget->geometry();
        if (m_stops.isEmpty() || m_stops.last().frame != frame) {
            m_stops.append({frame, ViewAnimation::alpha(m_widget)});
            if (m_action && frame == m_trigger) {
                std::exchange(m_action, {})();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    QList<Stop> m_stops;
    QRect m_trigger;
    std::function<void()> m_action;
};
