#pragma once

#include "Platform/UI/Lists/DragVelocity.h"
#include "Platform/UI/Window/SheetRole.h"
#include "PresentationStyle.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

class ViewController;
class Window;

// The layer above the window's root that shows one presented screen in its style:
// full screen, a sheet over a dimmed backdrop (which the user may drag down to
// close), or bare for screens that draw themselves.
//
// The sheet follows the drags the window's InputRouter hands it (SheetRole); upwards it
// gives only a little.
class PresentationLayer : public QWidget, public SheetRole
{
    Q_OBJECT

public:
    // How far (a share of the sheet's height) or how fast (points a second) a drag must
    // go down to close the sheet.
    static constexpr double closingDragShare = 0.5;
    static constexpr double closingFlickSpeed = 1000.0;
    // The backdrop's darkness behind an open sheet: deep enough that the screen behind
    // recedes, its brightest controls too, where a tablet's sheet leaves it in sight at
    // both sides.
    static constexpr double backdropAlpha = 0.6;

    PresentationLayer(Window *window, ViewController *presented, PresentationStyle style);

    void animateIn(bool animated, std::function<void()> done);
    void animateOut(bool animated, std::function<void()> done);

    QWidget *container() const { return m_container; }
    ViewController *presented() const { return m_presented; }
    double backdropAlphaNow() const { return m_backdrop; }

    void beginDrag(const QPointF &globalStart, quint64 timestamp) override;
    void dragTo(const QPointF &globalPosition, quint64 timestamp) override;
    void endDrag(const QPointF &globalPosition, quint64 timestamp) override;
    void cancelDrag() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect restingGeometry() const;
    void setOffset(int offset);
    void springBack();
    // The custom style: the presented screen animates itself.
    void customTransition(bool presenting, bool animated, std::function<void()> done);

    QPointer<ViewController> m_presented;
    PresentationStyle m_style;
    QWidget *m_container;
    int m_offset = 0; // how far the container sits below its resting place
    double m_backdrop = 0.0;
    qreal m_dragStartY = 0.0;
    int m_dragStartOffset = 0;
    DragVelocity m_dragVelocity;
    // What a full-screen screen slides in over: the window's frame as it came.
    QImage m_beneath;
};
