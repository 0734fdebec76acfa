#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <optional>

// A row of text segments of which one is selected, drawn as the phone draws it: a
// rounded track with the selected segment raised on it. Segments share the width left
// by those given a width of their own, in reading order (the first one trailing under a
// right-to-left layout). A segment's title sits in its middle, moved by its content
// offset. A tap selects a segment and reports the change; selecting in code reports
// nothing.
class SegmentedControl : public QWidget
{
    Q_OBJECT

public:
    enum class State
    {
        normal,
        selected
    };

    // How titles are drawn in one state.
    struct TitleTextAttributes
    {
        QFont font;
        QColor color;
    };

    static constexpr int noSegment = -1;

    explicit SegmentedControl(QWidget *parent = nullptr);
    explicit SegmentedControl(const QStringList &titles, QWidget *parent = nullptr);

    int numberOfSegments() const { return int(m_segments.size()); }
    void insertSegment(const QString &title, int index);
    QString titleForSegment(int index) const;

    // 0 (the default) shares the width left over.
    qreal widthForSegment(int index) const;
    void setWidthForSegment(qreal width, int index);
    QPointF contentOffsetForSegment(int index) const;
    void setContentOffsetForSegment(const QPointF &offset, int index);

    // None until set; titles are then drawn with the control's own font and colour.
    std::optional<TitleTextAttributes> titleTextAttributes(State state) const;
    void setTitleTextAttributes(const TitleTextAttributes &attributes, State state);
    // What titles in the state are drawn with: the attributes set, or the control's own.
    TitleTextAttributes shownTitleTextAttributes(State state) const;

    int selectedSegmentIndex() const { return m_selectedIndex; }
    void setSelectedSegmentIndex(int index);

    // Where a segment and its title are drawn, in the control's coordinates.
    QRectF segmentRect(int index) const;
    QRectF titleRect(int index) const;

    QSize sizeHint() const override;

signals:
    // Only after a tap that selected another segment.
    void valueChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Segment
    {
        QString title;
        qreal width = 0.0;
        QPointF contentOffset;
    };

    int segmentAt(const QPointF &point) const;

    QList<Segment> m_segments;
    std::optional<TitleTextAttributes> m_normalAttributes;
    std::optional<TitleTextAttributes> m_selectedAttributes;
    int m_selectedIndex = noSegment;
    int m_pressedIndex = noSegment;
};
