#pragma once

#include <QWidget>

// The soft edge at the top of a scrolling page: content that scrolls up under the bar
// above the page fades out into the page's background instead of being cut off, as it
// passes under the phone's bars. It shows as the content moves under it and is gone
// while the content rests at its start. Touches go through it.
class ScrollEdgeFade : public QWidget
{
    Q_OBJECT

public:
    // How far below the page's top edge the content fades, in points.
    static constexpr int fadeHeight = 24;

    explicit ScrollEdgeFade(QWidget *page);

    // How much of the fade shows: 0 at rest, 1 once the content has moved its height.
    qreal strength() const { return m_strength; }
    // Places the fade at `top` in the page and shows it for content scrolled `scrolled`
    // points past its start.
    void follow(int top, qreal scrolled);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The colour behind the page: the nearest background filled around it.
    QColor backgroundColor() const;

    qreal m_strength = 0.0;
};
