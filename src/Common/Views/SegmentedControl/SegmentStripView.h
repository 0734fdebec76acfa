#pragma once

#include "Platform/UI/Lists/ScrollView.h"

// The horizontally scrolling strip of a segmented control's titles: it reports where a
// tap landed, while a drag scrolls it as usual.
class SegmentStripView : public ScrollView
{
    Q_OBJECT

public:
    using ScrollView::ScrollView;

signals:
    void tappedAt(const QPointF &contentPoint);

protected:
    void tapped(const QPointF &contentPoint) override { emit tappedAt(contentPoint); }
};
