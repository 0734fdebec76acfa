#pragma once

#include "Platform/UI/Theme/Fonts.h"
#include "RingFrames.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

// The app's one progress overlay: a spinning ring with a status text below it, in a
// box in the middle of the window. Only one shows at a time; showing it again
// changes its text. It lets touches through: what must not be used meanwhile is
// covered by a DimmingView.
//
// Each frame repaints only what moves: the ring's square while it turns, the box while
// it fades. While it turns, the ring's frames for one turn are painted on a worker, once a
// showing; until they are ready, the ring is painted as it turns. Given a backdrop (a still
// picture of the whole window under it, such as a frosted layer's), the overlay paints that
// itself and nothing under it is painted again while it shows.
class ProgressOverlay : public QWidget
{
    Q_OBJECT

public:
    // The overlay's look: a white box with a black ring and text in the system font until
    // the app sets another. It is shared by the whole app and kept between showings; a
    // showing takes the values of the moment it starts. (style() is this look, not the
    // widget style.) Made on first use, after the fonts are loaded.
    struct Style
    {
        int ringRadius = 18;
        int ringThickness = 2;
        QColor ringColor{Qt::black};
        QColor backgroundColor{Qt::white}; // the box behind ring and text
        QColor textColor{Qt::black};
        QFont textFont = Fonts::systemFont(15);
    };

    // The box's rounding, the room around and between its contents, and how wide the
    // text may grow before it wraps.
    static constexpr int cornerRadius = 14;
    static constexpr int padding = 16;
    static constexpr int spacing = 12;
    static constexpr int maximumTextWidth = 220;
    // One turn of the ring; fading in and out.
    static constexpr double turnSeconds = 1.0;
    static constexpr double fadeSeconds = 0.15;

    static Style &style();

    // Shows the overlay over `parent` (the window) with `status` below the ring; when it
    // already shows, it moves to `parent` and takes the new text and the current style.
    static void showStatus(QWidget *parent, const QString &status);
    // Fades the overlay out and removes it; nothing when none shows. Its backdrop goes at
    // once: the ring fades over what lies below.
    static void dismiss();
    // The overlay on screen, while it is not on its way out.
    static ProgressOverlay *current();

    QString status() const { return m_status; }
    const Style &shownStyle() const { return m_style; }
    // Where the ring's head stands, in degrees: at one of its frames' angles.
    qreal angle() const { return m_angle; }
    // The box in the middle, in the overlay's coordinates.
    QRect boxRect() const;
    // The square the ring turns in, in the overlay's coordinates.
    QRect ringRect() const;
    // Whether the ring is painted from frames painted ahead for its look.
    bool paintsRingFrames() const;

    // A picture to paint under the box, in place of what lies below, while it has the
    // overlay's size (a picture of another size, or none, lets what lies below show).
    void setBackdrop(const QImage &backdrop);
    bool paintsBackdrop() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ProgressOverlay(QWidget *parent);
    void present(const QString &status);
    void fadeOut();
    void turn();
    int ringDiameter() const;
    QPointF ringCentre(const QRect &box) const;
    QSize measuredTextSize() const;
    void updateOpaquePainting();
    RingFrames::Look ringLook() const;
    void prepareRingFrames();

    Style m_style;
    QString m_status;
    QSize m_textSize; // the status's, measured once a showing
    QImage m_backdrop;
    RingFrames m_ringFrames;
    RingFrames::Look m_ringFramesOnTheWay; // the look of the frames being painted, if any
    qreal m_angle = 0.0;
    qreal m_opacity = 0.0;
    int m_fade = 0; // the running fade, for cancelling it
    bool m_turning = false;
};
