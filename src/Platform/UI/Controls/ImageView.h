#pragma once

#include "BoxLook.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// Shows a picture in a box: stretched over the view, fitted inside it or filling it
// (what overflows is cut off). A tint colour draws the picture as a template: its
// shape in that one colour, as the app does with its icons.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    enum class ContentMode
    {
        scaleToFill,
        aspectFit,
        aspectFill
    };

    explicit ImageView(QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    // The picture's size in points is its device-independent size.
    void setImage(const QImage &image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    // An invalid colour (the default) draws the picture in its own colours.
    void setTintColor(const QColor &color);
    // The corner radius also rounds the picture.
    void setBoxLook(const BoxLook &look);
    const BoxLook &boxLook() const { return m_box; }
    // The whole view's opacity, 0 to 1.
    void setOpacity(qreal opacity);
    qreal opacity() const { return m_opacity; }
    // Turns the whole view about its centre, clockwise for a positive angle, as a
    // rotation transform does on the phone; the layout keeps the unturned frame.
    void setRotation(qreal radians);
    qreal rotation() const { return m_rotation; }

    // A picture that points the way the interface reads (an arrow, a chevron) is drawn
    // mirrored while the view lays out right to left, whenever its direction changes.
    void setFlipsForRightToLeftLayoutDirection(bool flips);
    bool flipsForRightToLeftLayoutDirection() const { return m_flipsForRightToLeft; }

    // A large picture (a page's artwork) is scaled for the view's size on a worker, each
    // time it or the size changes, so the GUI thread never stalls on it; until the first
    // scaled copy is ready the view shows no picture, and after a resize the last one,
    // stretched.
    void setScalesOffGuiThread(bool offThread);

    // Where the picture is drawn, in the view's coordinates; empty without a picture.
    QRectF imageRect() const;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void forgetScaled();
    QSize scaledPixelSize() const;
    void scaleOffGuiThread();
    // The picture as drawn at `pixels`: tinted when a tint is set, smoothly scaled.
    static QImage scaledForDrawing(const QImage &image, const QColor &tint, const QSize &pixels);

    QImage m_image;
    ContentMode m_contentMode = ContentMode::scaleToFill;
    QColor m_tint;
    BoxLook m_box;
    qreal m_opacity = 1.0;
    qreal m_rotation = 0.0;
    bool m_flipsForRightToLeft = false;
    // The picture tinted and scaled for the last drawn size, so a repaint does not redo it.
    QPixmap m_scaled;
    bool m_scalesOffGuiThread = false;
    QSize m_scaling;          // the size a worker scales the picture to, while it does
    quint64 m_scaleCount = 0; // drops a worker's copy made for a picture or size since changed
};
