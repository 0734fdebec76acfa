#pragma once

#include <QWidget>

class ScrollViewport;

// The soft edge at the top of a scrolling page: content that scrolls up under the bar
// above the page fades out into the plain colour behind the page (as its viewport knows
// it) instead of being cut off, as it passes under the phone's bars. Over anything but a
// plain colour there is no soft edge. It shows as the content moves under it and is gone
// while the content rests at its start. Touches go through it.
class ScrollEdgeFade : public QWidget
{
    Q_OBJECT

public:
    // How far below the page's top edge the content fades, in points.
    static constexpr int fadeHeight = 24;

    explicit ScrollEdgeFade(ScrollViewport *viewport);

    // How much of the fade shows: 0 at rest, 1 once the content has moved its height.
    qreal strength() const { return m_strength; }
    // Places the fade at `top` in the page and shows it for content scrolled `scrolled`
    // points past its start.
    void follow(int top, qreal scrolled);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScrollViewport *m_viewport;
    qreal m_strength = 0.0;
};
