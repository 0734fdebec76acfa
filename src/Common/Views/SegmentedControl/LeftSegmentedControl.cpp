#include "LeftSegmentedControl.h"

#include <QFontMetricsF>

void LeftSegmentedControl::resizeEvent(QResizeEvent *event)
{
    SegmentedControl::resizeEvent(event);
    // The first layout with a real width: a control has none before it is placed.
    if (!m_isJustified && width() > 0) {
        justify();
    }
}

void LeftSegmentedControl::justify()
{
    m_isJustified = true;
    const QFontMetricsF metrics(shownTitleTextAttributes(State::normal).font);
    const int count = numberOfSegments();
    // The title moves from the middle towards the leading edge, which is the right one
    // under a right-to-left layout.
    const qreal towardsLeading = layoutDirection() == Qt::RightToLeft ? -1.0 : 1.0;
    for (int i = 0; i < count; ++i) {
        const qreal segmentWidth = qreal(width()) / count;
        setWidthForSegment(segmentWidth, i);
        const QString title = titleForSegment(i);
        if (title.isEmpty()) {
            continue;
        }
        const qreal titleWidth = metrics.horizontalAdvance(title);
        setContentOffsetForSegment(
            QPointF(towardsLeading * (m_margin - (segmentWidth - titleWidth) / 2.0), 0.0), i);
    }
}
