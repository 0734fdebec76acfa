/*
 * Implements a segmented control as a plain widget: a list of segments with titles, optional fixed
 * widths and title offsets, plus optional title attributes per state. segmentRect is the one
 * source of geometry; titleRect, hit testing and painting all derive from it, and it recomputes
 * the shared width from the current widget width on each call. A press remembers the segment under
 * the pointer. The release selects that segment only if the pointer is still over it and it is not
 * already selected, then emits valueChanged.
 */
#include "SegmentedControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace {

// The phone's dark segmented control until the app sets its own titles.
constexpr int controlHeight = 32;
constexpr qreal trackRadius = 9.0;
constexpr qreal thumbInset = 2.0;
constexpr qreal thumbRadius = 7.0;
constexpr qreal titlePadding = 12.0;
constexpr int titleSize = 13;
const QColor trackColor{0x76, 0x76, 0x80, 0x3D};
const QColor thumbColor{0x63, 0x63, 0x66};
const QColor dividerColor{0x8E, 0x8E, 0x93, 0x4D};
// A disabled control shows faded, as on the phone.
constexpr qreal disabledOpacity = 0.5;

} // namespace

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("segmentedControl"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

SegmentedControl::SegmentedControl(const QStringList &titles, QWidget *parent)
    : SegmentedControl(parent)
{
    for (const QString &title : titles) {
        insertSegment(title, numberOfSegments());
    }
}

void SegmentedControl::insertSegment(const QString &title, int index)
{
    // Out-of-range indexes append or prepend instead of failing.
    index = std::clamp(index, 0, numberOfSegments());
    m_segments.insert(index, Segment{title, 0.0, QPointF()});
    // Keeps the same segment selected when one is inserted at or before it. noSegment (-1) is
    // never at or above a clamped index, so no selection stays none.
    if (m_selectedIndex >= index) {
        ++m_selectedIndex;
    }
    updateGeometry();
    update();
}

QString SegmentedControl::titleForSegment(int index) const
{
    return index >= 0 && index < numberOfSegments() ? m_segments.at(index).title : QString();
}

qreal SegmentedControl::widthForSegment(int index) const
{
    return index >= 0 && index < numberOfSegments() ? m_segments.at(index).width : 0.0;
}

void SegmentedControl::setWidthForSegment(qreal width, int index)
{
    if (index >= 0 && index < numberOfSegments()) {
        m_segments[index].width = std::max(0.0, width);
        update();
    }
}

QPointF SegmentedControl::contentOffsetForSegment(int index) const
{
    return index >= 0 && index < numberOfSegments() ? m_segments.at(index).contentOffset : QPointF();
}

void SegmentedControl::setContentOffsetForSegment(const QPointF &offset, int index)
{
    if (index >= 0 && index < numberOfSegments()) {
        m_segments[index].contentOffset = offset;
        update();
    }
}

std::optional<SegmentedControl::TitleTextAttributes> SegmentedControl::titleTextAttributes(State state) const
{
    return state == State::normal ? m_normalAttributes : m_selectedAttributes;
}

void SegmentedControl::setTitleTextAttributes(const TitleTextAttributes &attributes, State state)
{
    (state == State::normal ? m_normalAttributes : m_selectedAttributes) = attributes;
    // Title fonts feed sizeHint, so the geometry is asked for again.
    updateGeometry();
    update();
}

SegmentedControl::TitleTextAttributes SegmentedControl::shownTitleTextAttributes(State state) const
{
    if (const auto attributes = titleTextAttributes(state)) {
        return *attributes;
    }
    // The selected state falls back on the normal one, as on the phone.
    if (state == State::selected && m_normalAttributes) {
        return *m_normalAttributes;
    }
    // With neither state set, titles use the control's font at 13 pixels and its window-text
    // colour.
    QFont font = this->font();
    font.setPixelSize(titleSize);
    return {font, palette().color(QPalette::WindowText)};
}

void SegmentedControl::setSelectedSegmentIndex(int index)
{
    // Any out-of-range index, noSegment included, clears the selection.
    m_selectedIndex = index >= 0 && index < numberOfSegments() ? index : noSegment;
    update();
}

QRectF SegmentedControl::segmentRect(int index) const
{
    if (index < 0 || index >= numberOfSegments()) {
        return {};
    }
    qreal fixed = 0.0;
    int shared = 0;
    for (const Segment &segment : m_segments) {
        fixed += segment.width;
        shared += segment.width == 0.0 ? 1 : 0;
    }
    // Example: width 300 and segments with widths 0, 100 and 0 give fixed 100 and two shared
    // segments, each (300 − 100) / 2 = 100 wide. When the fixed widths exceed the control, shared
    // segments get 0 instead of a negative width.
    const qreal sharedWidth = shared == 0 ? 0.0 : std::max(0.0, (width() - fixed) / shared);
    qreal start = 0.0;
    for (int i = 0; i < index; ++i) {
        start += m_segments.at(i).width == 0.0 ? sharedWidth : m_segments.at(i).width;
    }
    const qreal segmentWidth = m_segments.at(index).width == 0.0 ? sharedWidth : m_segments.at(index).width;
    // Under right-to-left the offset from the start is measured from the right edge, so segment 0
    // is the rightmost.
    const qreal left = layoutDirection() == Qt::RightToLeft ? width() - start - segmentWidth : start;
    return {left, 0.0, segmentWidth, qreal(height())};
}

QRectF SegmentedControl::titleRect(int index) const
{
    const QRectF segment = segmentRect(index);
    // Invalid indexes end here with a null rect.
    if (segment.isNull()) {
        return {};
    }
    const TitleTextAttributes attributes =
        shownTitleTextAttributes(index == m_selectedIndex ? State::selected : State::normal);
    const QFontMetricsF metrics(attributes.font);
    // The title is as wide as the text's advance, capped at the segment's width; paintEvent then
    // elides a longer title into it.
    const QSizeF size(std::min(metrics.horizontalAdvance(titleForSegment(index)), segment.width()),
                      metrics.height());
    QRectF title(QPointF(), size);
    title.moveCenter(segment.center() + contentOffsetForSegment(index));
    return title;
}

QSize SegmentedControl::sizeHint() const
{
    qreal width = 0.0;
    // Segments without a fixed width ask for their title in the selected state's font plus 12
    // points on each side.
    const QFontMetricsF metrics(shownTitleTextAttributes(State::selected).font);
    for (const Segment &segment : m_segments) {
        width += segment.width > 0.0 ? segment.width
                                     : metrics.horizontalAdvance(segment.title) + 2.0 * titlePadding;
    }
    return {qCeil(width), controlHeight};
}

int SegmentedControl::segmentAt(const QPointF &point) const
{
    // The first match wins, so a point on the edge shared by two segments goes to the lower index.
    // A point on no segment, or any point when there are no segments, gives noSegment.
    for (int i = 0; i < numberOfSegments(); ++i) {
        if (segmentRect(i).contains(point)) {
            return i;
        }
    }
    return noSegment;
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity set here dims every later draw: the track, the thumb and the titles.
    painter.setOpacity(isEnabled() ? 1.0 : disabledOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor);
    painter.drawRoundedRect(QRectF(rect()), trackRadius, trackRadius);

    for (int i = 0; i < numberOfSegments(); ++i) {
        const QRectF segment = segmentRect(i);
        // A divider stands between two segments that are both unselected.
        if (i > 0 && i != m_selectedIndex && i - 1 != m_selectedIndex) {
            // The divider sits at the segment's leading edge (its left in left-to-right, its right
            // in right-to-left) and straddles the boundary by half a point on each side.
            const qreal x = layoutDirection() == Qt::RightToLeft ? segment.right() : segment.left();
            painter.fillRect(QRectF(x - 0.5, segment.height() / 4.0, 1.0, segment.height() / 2.0),
                             dividerColor);
        }
        if (i == m_selectedIndex) {
            painter.setBrush(thumbColor);
            painter.drawRoundedRect(segment.adjusted(thumbInset, thumbInset, -thumbInset, -thumbInset),
                                    thumbRadius, thumbRadius);
        }
    }
    // Titles go in a second pass, so no divider or thumb drawn for a later segment covers an
    // earlier title.
    for (int i = 0; i < numberOfSegments(); ++i) {
        const TitleTextAttributes attributes =
            shownTitleTextAttributes(i == m_selectedIndex ? State::selected : State::normal);
        const QRectF title = titleRect(i);
        painter.setFont(attributes.font);
        painter.setPen(attributes.color);
        painter.drawText(
            title, Qt::AlignCenter | Qt::TextSingleLine,
            QFontMetricsF(attributes.font).elidedText(titleForSegment(i), Qt::ElideRight, title.width()));
    }
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms a selection; any other button clears a pending press.
    m_pressedIndex = event->button() == Qt::LeftButton ? segmentAt(event->position()) : noSegment;
    event->accept();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent *event)
{
    // The press is used up by every release, so a later release without a press does nothing.
    const int pressed = std::exchange(m_pressedIndex, noSegment);
    // For example, pressing on 1, dragging to 2 and releasing gives segmentAt 2, not 1, so nothing
    // changes.
    if (pressed == noSegment || segmentAt(event->position()) != pressed || pressed == m_selectedIndex) {
        return;
    }
    m_selectedIndex = pressed;
    update();
    emit valueChanged();
}
