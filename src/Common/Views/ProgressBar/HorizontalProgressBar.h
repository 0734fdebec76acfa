#pragma once

#include <QColor>
#include <QWidget>

// A capsule-shaped progress bar: a faint track in the bar's colour, filled from the left
// end by the progress (0 to 1) in the full colour, in a right-to-left interface too. A
// progress beyond 1 fills the whole capsule; the capsule cuts the fill at its ends.
class HorizontalProgressBar : public QWidget
{
    Q_OBJECT

public:
    // How much of the colour the track shows.
    static constexpr qreal trackAlpha = 0.2;

    explicit HorizontalProgressBar(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal progress() const { return m_progress; }
    void setProgress(qreal progress);

    // Where the fill is drawn before the capsule cuts it, in the bar's coordinates.
    QRectF progressRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    qreal m_progress = 0.0;
};
