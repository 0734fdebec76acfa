#pragma once

#include <QPoint>
#include <QPointer>

class QObject;
class QWidget;

// A view that a drag from its leading edge pulls back, as the phone's navigation stack.
// Its window's InputRouter offers it every press that lands in it before any scroll view
// may take the drag; once the area has taken a drag, the moves and the release are its
// alone and whatever was pressed is cancelled.
class EdgeSwipeArea
{
public:
    virtual ~EdgeSwipeArea();

    // Makes `area` (and everything in it) this handler's; only one handler per view.
    void attachTo(QWidget *area);
    QWidget *area() const { return m_area; }
    // The innermost area around `view` (the view itself included), if any.
    static EdgeSwipeArea *around(const QWidget *view);

    // A press at `point` (the area's coordinates): whether a swipe may start from it.
    virtual bool edgeSwipePressed(const QPoint &point, quint64 timestamp) = 0;
    // A move of such a press; true once the swipe has taken the touch.
    virtual bool edgeSwipeMoved(const QPoint &point, quint64 timestamp) = 0;
    // The press ended, or another view took its drag (the swipe had not started then).
    virtual void edgeSwipeEnded() = 0;

private:
    QPointer<QWidget> m_area;
    QPointer<QObject> m_marker;
};
