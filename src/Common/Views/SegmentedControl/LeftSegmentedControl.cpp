#include "LeftSegmentedControl.h"

#include <QFontMetricsF>

LeftSegmentedControl::LeftSegmentedControl(QWidget *parent)
    : LeftSegmentedControl(QStringList(), parent)
{}

LeftSegmentedControl::LeftSegmentedControl(const QStringList &titles, QWidget *parent)
    : SegmentedControl(titles, parent)
{
    // The segments keep their order and their titles the left edge in an Arabic interface.
    setLayoutDirection(Qt::LeftToRight);
}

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
    for (int i = 0; i < count; ++i) {
        const qreal segmentWidth = qreal(width()) / count;
        setWidthForSegment(segmentWidth, i);
        const QString title = titleForSegment(i);
        if (title.isEmpty()) {
            continue;
        }
        const qreal titleWidth = metrics.horizontalAdvance(title);
        setContentOffsetForSegment(QPointF(m_margin - (segmentWidth - titleWidth) / 2.0, 0.0), i);
    }
}
