#pragma once

#include "Common/Extension/LayoutConstants.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class BoxView;
class InsettedLabel;
class SegmentStripView;

// A scrolling row of text segments with an underline under the selected one. Tapping a
// segment selects it (tapping the selected one too): its title turns fully opaque, the
// others fade, the underline slides under it, the row scrolls it into view, and the
// control reports the pick with valueChanged(). A right-to-left interface does not mirror
// the row.
class CustomSegmentedControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal unselectedAlpha = 0.4;
    static constexpr int indicatorHeight = 2;
    static constexpr double indicatorDuration = 0.3;
    // A row one finger high.
    static constexpr int preferredHeight = 44;

    explicit CustomSegmentedControl(QWidget *parent = nullptr);

    QStringList segmentTitles() const { return m_segmentTitles; }
    // Makes a segment for each title; the selection keeps its index.
    void setSegmentTitles(const QStringList &titles);
    int selectedIndex() const { return m_selectedIndex; }
    qreal spacing() const { return m_spacing; }

    SegmentStripView *scrollView() const { return m_scrollView; }
    const QList<InsettedLabel *> &labels() const { return m_labels; }
    BoxView *indicatorView() const { return m_indicatorView; }

    QSize sizeHint() const override;

signals:
    void valueChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupLabels();
    void setupIndicatorView();
    void layoutSegments();
    void colorLabels();
    // Puts the underline under the selected segment and scrolls that into view; nothing
    // without a selected segment.
    void moveIndicator(bool animated);
    void labelTapped(int tag);
    void segmentTapped(const QPointF &contentPoint);

    SegmentStripView *m_scrollView = nullptr;
    QList<InsettedLabel *> m_labels;
    BoxView *m_indicatorView = nullptr;
    qreal m_spacing = LayoutConstants::spacing24;
    int m_selectedIndex = 0;
    QStringList m_segmentTitles;
    int m_indicatorAnimation = 0;
};
