#pragma once

#include "Platform/UI/Window/InputRouter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

// Mouse events as the window system delivers them: to the platform window that shows
// `view`, where the window's InputRouter sees them before the view under the pointer
// does. Points are in `view`'s coordinates at the time the touch began (`origin`, the
// view's top-left on the screen then), as a real pointer's are even when the view moves
// with what it scrolls; times are the events' own. The window must be shown; a bare
// top-level view is given a router as a Window has.
class WindowTouches
{
public:
    explicit WindowTouches(QWidget *view)
        : m_view(view)
        , m_origin(view->mapToGlobal(QPointF()))
    {
        QWidget *window = view->window();
        if (!window->findChild<InputRouter *>(QString(), Qt::FindDirectChildrenOnly)) {
            (new InputRouter(window))->watch(window->windowHandle());
        }
    }

    void press(QPointF at, quint64 time, Qt::MouseButton button = Qt::LeftButton)
    {
        m_origin = m_view->mapToGlobal(QPointF());
        m_held = button;
        send(QEvent::MouseButtonPress, at, time, button);
    }
    void move(QPointF at, quint64 time) { send(QEvent::MouseMove, at, time, Qt::NoButton); }
    void release(QPointF at, quint64 time)
    {
        const Qt::MouseButton button = m_held;
        m_held = Qt::NoButton;
        send(QEvent::MouseButtonRelease, at, time, button);
    }
    void tap(QPointF at, quint64 time)
    {
        press(at, time);
        release(at, time + 50);
    }
    // Drags from `start` by `distance` in five steps over `milliseconds`, then holds still
    // for `holdMilliseconds` before letting go.
    void drag(QPointF start, QPointF distance, quint64 time, int milliseconds = 500,
              int holdMilliseconds = 200)
    {
        press(start, time);
        const int steps = 5;
        for (int step = 1; step <= steps; ++step) {
            move(start + distance * step / steps, time + quint64(milliseconds * step / steps));
        }
        release(start + distance, time + quint64(milliseconds + holdMilliseconds));
    }

private:
    void send(QEvent::Type type, QPointF at, quint64 time, Qt::MouseButton button)
    {
        QWidget *window = m_view->window();
        const QPointF global = m_origin + at;
        const QPointF local = window->mapFromGlobal(global);
        const Qt::MouseButtons held = m_held;
        QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(window->windowHandle(), &event);
    }

    QWidget *m_view;
    QPointF m_origin;
    Qt::MouseButton m_held = Qt::NoButton;
};
