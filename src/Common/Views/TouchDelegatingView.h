#pragma once

#include <QPointer>
#include <QWidget>

// A view that hands the touches landing on its own empty area to another view (its
// touch delegate), as if they had landed there: a larger tap area for a small control,
// say. Touches on its subviews stay theirs. Once the delegate is gone the view keeps
// its touches.
class TouchDelegatingView : public QWidget
{
    Q_OBJECT

public:
    explicit TouchDelegatingView(QWidget *parent = nullptr);

    QWidget *touchDelegate() const { return m_touchDelegate; }
    void setTouchDelegate(QWidget *view) { m_touchDelegate = view; }

    // The view that takes a touch at `point` (this view's coordinates): a subview under
    // it; else the delegate's own view under the same spot of the screen, or none when
    // the spot is outside the delegate; else, without a delegate, this view.
    QWidget *hitTest(const QPoint &point) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Sends the event on to `target`; true when that is a view outside this one.
    bool forward(QMouseEvent *event, QWidget *target);

    QPointer<QWidget> m_touchDelegate;
    // Where the touch that is going on was handed: it gets its moves and its release.
    QPointer<QWidget> m_touchTarget;
};
