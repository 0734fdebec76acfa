#pragma once

#include "DragVelocity.h"
#include "Platform/UI/Window/ScrollRole.h"
#include "ScrollPosition.h"

#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>

class ScrollEdgeFade;
class ScrollViewport;
class TimingCurve;

// A scrolling area as the phone has it: content of a given size moves under the view,
// with an inset of room around it. The offset never leaves the content (no bounce) and
// no scroll indicators are drawn. Content scrolled up past the view's top edge fades
// out there (ScrollEdgeFade). A mouse drag scrolls; released while moving, the content
// glides on at the finger's speed and slows down as the phone's does, stopping where the
// content ends; a press while it glides (or springs to a resting offset) stops it there
// and does nothing else. A drag that this view cannot follow (a vertical one on a
// horizontal strip, or one its end stops, as a drag down on a list at its top in a sheet)
// goes to the nearest scroll role around it that can, wherever in the content it starts:
// the window's InputRouter hands it over. One that nothing around can follow either stops
// here when it runs along an axis the view scrolls. Glides and programmatic scrolls
// animate through the Animator. Mirrored, the view rests at the right end of wide content
// and keeps its distance from that end when the content changes.
//
// A scroll moves the pixels already drawn and paints only what comes into view, where
// the view stands on a plain background (ScrollViewport); the content's place is its
// offset rounded to whole pixels, while the offset itself stays exact.
//
// Offsets are the content point at the view's top-left corner; at rest that is minus the
// inset, so the content starts inside the inset.
class ScrollView : public QWidget, public ScrollRole
{
    Q_OBJECT

public:
    explicit ScrollView(QWidget *parent = nullptr);
    ~ScrollView() override;

    // The surface that moves: children placed on it in content coordinates scroll with it.
    // It is at least as large as the view, so mirrored content narrower than the view fits.
    QWidget *contentView() const { return m_contentView; }

    QSizeF contentSize() const { return m_contentSize; }
    void setContentSize(const QSizeF &size);
    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);
    // With this on, the view adds to its content inset the part of the window's safe-area
    // insets that it overlaps where it stands, as the phone does for a page that runs
    // under the home indicator: the content scrolls beneath it but comes to rest clear
    // of it. Off by default.
    void setInsetsContentForSafeArea(bool on);
    // The content inset with that part of the safe area added when it is on.
    QMarginsF adjustedContentInset() const;

    QPointF contentOffset() const;
    // Clamped to the content; an animated change runs through the Animator and any move
    // (or a press on the view) ends the animation that runs.
    void setContentOffset(const QPointF &offset, bool animated = false);
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // The part of the content the view shows, in content coordinates.
    QRectF visibleContentRect() const;

    // The widget rectangle for a frame in points, as the view places what it holds.
    static QRect pixelRect(const QRectF &rect);

    // Brings `rect` (content coordinates) to `position` in the area inside the inset, as
    // far as the content allows.
    void scrollToRect(const QRectF &rect, ScrollPosition position, bool animated);
    // Scrolls as little as needed to show all of `rect` (its top-left when it is too big).
    void scrollRectToVisible(const QRectF &rect, bool animated);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    bool isScrollAnimating() const { return m_animationRunning; }

    // A drag the content can follow from where it is; along an axis it scrolls, the view
    // holds a drag its end stops.
    bool canFollow(const QPointF &movement) const override;
    bool holdsDrag(const QPointF &movement) const override;
    // Gliding after a drag, or springing to a resting offset.
    bool isSettling() const override { return m_settling; }
    // A press inside stops the content where it is.
    void pressedInside(QWidget *view) override;
    void beginDrag(const QPointF &globalStart, quint64 timestamp) override;
    void dragTo(const QPointF &globalPosition, quint64 timestamp) override;
    void endDrag(const QPointF &globalPosition, quint64 timestamp) override;
    void cancelDrag() override;

signals:
    void didScroll();
    // A programmatic animated scroll or the glide after a drag reached its end.
    void didEndScrollingAnimation();

protected:
    // The view's size or the inset changed: lay the content out for the new room.
    virtual void viewportDidChange() {}
    // After every change of the offset, the content size or the view's geometry.
    virtual void contentOffsetDidChange() {}
    // Where a drag released at `offset` with `velocity` (points per second) must come to
    // rest, as a paging view's page; by default none, and the content glides on freely.
    virtual std::optional<QPointF> restingOffset(const QPointF &offset, const QPointF &velocity) const;
    // Whether the view rests at the right end: by default in a right-to-left layout.
    virtual bool isMirrored() const;
    // A press, its cancellation by a drag, and a tap (press and release without a drag),
    // at content points: for views with tappable content.
    virtual void touchBegan(const QPointF &contentPoint) { Q_UNUSED(contentPoint); }
    virtual void touchCancelled() {}
    virtual void tapped(const QPointF &contentPoint) { Q_UNUSED(contentPoint); }

    // Recomputes the offset after the content, inset or mirroring changed.
    void updateGeometryForContent();

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Touch
    {
        none,
        pressed,  // may still become a tap
        cancelled // moved past the drag distance: no tap
    };

    QSizeF scrollRange() const;
    QPointF offsetFromStart(const QPointF &offset) const;
    QPointF offsetAt(const QPointF &fromStart) const;
    void moveTo(const QPointF &offset);
    void applyOffset();
    void animateTo(const QPointF &target, double duration);
    // Glides on from here at `velocity` (points per second), slowing down.
    void glide(const QPointF &velocity);
    void animate(double duration, const TimingCurve &curve, std::function<void(qreal progress)> step);
    void stopAnimation();
    // The drag is over: the content comes to rest from `velocity`.
    void settle(const QPointF &velocity);

    ScrollViewport *m_viewport;
    QWidget *m_contentView;
    ScrollEdgeFade *m_edgeFade;
    QSizeF m_contentSize;
    QMarginsF m_contentInset;
    bool m_insetsContentForSafeArea = false;
    // The offset as a distance from where the view rests (the left or, mirrored, the right
    // end, and the top), so that it survives changes of the content and the view.
    QPointF m_fromStart;
    bool m_scrollEnabled = true;

    int m_animationId = 0;
    bool m_animationRunning = false;
    // The animation that runs is the one that settles the content after a drag.
    bool m_settling = false;

    Touch m_touch = Touch::none;
    QPointF m_pressGlobal;

    QPointF m_dragStartGlobal;
    QPointF m_dragStartOffset;
    DragVelocity m_dragVelocity;
};
