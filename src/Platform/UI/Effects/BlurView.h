#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

// A frosted surface: it shows a blurred, tinted picture of what lies behind it in
// the window. The picture is taken when the view is shown, moves or is resized
// (also when one of its ancestors moves), and whenever refresh() is called; content
// that changes behind it is not followed by itself. It is kept, so a repaint only
// draws it. A large picture (a screen's) is blurred on a worker: until the first one
// arrives the view shows nothing, so the window never shows it half done.
class BlurView : public QWidget
{
    Q_OBJECT

public:
    // The phone's dark materials: `dark` nearly hides what is behind, `ultraThinDark`
    // lets it show through.
    enum class Style
    {
        dark,
        ultraThinDark
    };

    // How far, in points, the picture behind is blurred.
    static constexpr qreal defaultBlurRadius = 20.0;
    // Pictures of more pixels than this are blurred on a worker; smaller ones (a toast's,
    // taken again each frame while it slides) at once.
    static constexpr qsizetype largestBlurredAtOnce = 160000;

    explicit BlurView(Style style = Style::dark, QWidget *parent = nullptr);

    // Sets the style and with it the style's tint.
    void setBlurStyle(Style style);
    Style blurStyle() const { return m_style; }
    static QColor defaultTint(Style style);

    // The colour laid over the blurred picture; setBlurStyle() puts back the style's own.
    void setTintColor(const QColor &tint);
    QColor tintColor() const { return m_tint; }

    void setBlurRadius(qreal radius);
    qreal blurRadius() const { return m_blurRadius; }

    // Rounds the corners, as a card's clipping would.
    void setCornerRadius(qreal radius);
    qreal cornerRadius() const { return m_cornerRadius; }

    // Takes a new picture of what lies behind the view, now; a large one shows once its
    // worker is done.
    void refresh();

    // Whether the picture taken as the view shows comes from the frame the window showed
    // last, rather than from painting the window again under the view: for a layer that
    // comes over a whole screen at once it is the same picture, at a fraction of the cost.
    // That frame is taken as the view shows, when the window has shown one and nothing
    // stands above the view within its area, and serves the first picture; else, and when
    // the window cannot give its frame, the window is painted again. Off by default.
    void setTakesLastFrame(bool takes) { m_takesLastFrame = takes; }

    // What the view shows: the picture behind, blurred, with the tint over it, at the
    // view's size (its corners not rounded) and the pixel ratio of the picture it was taken
    // from; null until the first one is ready.
    const QImage &picture() const;
    // While a worker blurs the first picture, and the view shows nothing: the picture
    // behind, sharp, at the view's size and the window's pixel ratio, when it is what the
    // window paints there pixel for pixel (the window's last frame, or any picture in a
    // window of one pixel a point). Null otherwise. Whoever covers the view may
    // paint it in place of what lies below.
    const QImage &pictureBehind() const { return m_sharpBehind; }

signals:
    // A new picture() or pictureBehind() is ready.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleRefresh();
    void watchAncestors();
    // The blurred picture behind, and the same with the tint over it when at hand.
    void setBlurred(const QImage &blurred, const QImage &picture);

    bool isCoveredFromAbove() const;

    Style m_style;
    QColor m_tint;
    qreal m_blurRadius = defaultBlurRadius;
    qreal m_cornerRadius = 0.0;
    QImage m_behind;          // the blurred picture, at the view's size
    QImage m_sharpBehind;     // pictureBehind()
    mutable QImage m_picture; // the same with the tint over it, made when first asked for
    // Counts the pictures taken, so a worker's picture that a newer one replaced is dropped.
    quint64 m_taken = 0;
    bool m_blurring = false;
    bool m_refreshScheduled = false;
    bool m_takesLastFrame = false;
    // The window's last frame as the view showed, for its first picture.
    QImage m_lastFrame;
    QList<QPointer<QWidget>> m_watchedAncestors;
};
