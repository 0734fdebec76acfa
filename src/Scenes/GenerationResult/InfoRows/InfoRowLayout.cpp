/*
 * Implements the two-item row layout. sizeHint, heightForWidth and setGeometry all go through
 * frames(), which works out the title and detail rectangles for a given width, measured from the
 * leading edge. setGeometry then moves those rectangles into the row and mirrors them for
 * right-to-left. oneLineWidth keeps one cached measurement per item, so repeated layout passes
 * skip labels that have not changed.
 */
#include "InfoRowLayout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStyle>
#include <algorithm>

namespace {

// Room enough for any one line of a label, yet small enough for the text engine's
// fixed-point sizes.
constexpr int unwrappedWidth = 1 << 20;

// A word-wrapping label gives its height for the given width; any other item gives its preferred
// height.
int heightAt(const QLayoutItem *item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

} // namespace

InfoRowLayout::InfoRowLayout(Qt::Orientation axis, QLabel *title, QWidget *detail, QWidget *row)
    : QLayout(row)
    , m_axis(axis)
{
    // With no margins, the frames start at the row's edges.
    setContentsMargins(0, 0, 0, 0);
    // The order of these two calls matters: the title goes to index 0 and the detail to index 1,
    // which sizeHint, frames and oneLineWidth rely on.
    addWidget(title);
    addWidget(detail);
}

InfoRowLayout::~InfoRowLayout()
{
    // The layout owns its layout items but not their widgets, which stay children of the row.
    qDeleteAll(m_items);
}

void InfoRowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *InfoRowLayout::itemAt(int index) const
{
    // QList::value returns nullptr for an index out of range, which is how QLayout learns that the
    // items have run out.
    return m_items.value(index);
}

QLayoutItem *InfoRowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int InfoRowLayout::count() const
{
    return int(m_items.size());
}

QSize InfoRowLayout::sizeHint() const
{
    if (m_items.size() < 2) {
        return {};
    }
    const QLayoutItem *title = m_items.at(0);
    const QLayoutItem *detail = m_items.at(1);
    // Across, the width is the title's one-line width, plus the spacing, plus the detail's
    // one-line width kept within its minimum and maximum. A 60-wide title and an 80-wide detail
    // give 60 + 16 + 80 = 156. Down, it is the wider of the two size hints.
    const int width = m_axis == Qt::Horizontal
                          ? oneLineWidth(title) + spacing +
                                std::clamp(oneLineWidth(detail), detail->minimumSize().width(),
                                           detail->maximumSize().width())
                          : std::max(title->sizeHint().width(), detail->sizeHint().width());
    return {width, heightForWidth(width)};
}

int InfoRowLayout::heightForWidth(int width) const
{
    return frames(width).height;
}

void InfoRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const Frames placed = frames(rect.width());
    // Across, the content stays centred in a row higher than it needs; down, it starts
    // at the top.
    const int top =
        rect.top() + (m_axis == Qt::Horizontal ? std::max(0, (rect.height() - placed.height) / 2) : 0);
    // Without a parent widget, the application's layout direction decides the mirroring.
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection();
    const QRect logical[] = {placed.title, placed.detail};
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        // visualRect mirrors the moved rectangle within rect for a right-to-left row. A detail
        // placed at the right end of the row therefore ends up at the left.
        m_items.at(i)->setGeometry(
            QStyle::visualRect(direction, rect, logical[i].translated(rect.left(), top)));
    }
}

// A label's text unwrapped (the label measures it the same way when it wraps, so at this
// width it keeps one line), any other view its size hint.
int InfoRowLayout::oneLineWidth(const QLayoutItem *item) const
{
    const auto *label = qobject_cast<const QLabel *>(item->widget());
    if (!label) {
        return item->sizeHint().width();
    }
    // Slot 0 caches the title's measurement, slot 1 the detail's.
    OneLine &measured = m_measured[item == m_items.at(0) ? 0 : 1];
    const QMargins margins = label->contentsMargins();
    // The label is measured again when the cached entry belongs to another item, or when its text,
    // font or margins differ.
    if (measured.item != item || measured.text != label->text() || measured.font != label->font() ||
        measured.margins != margins) {
        // A bounding rect in a huge square, with no wrapping flag, gives the width of the text's
        // longest natural line. Adding the margins makes the width cover the whole label.
        const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, unwrappedWidth, unwrappedWidth),
                                                             Qt::TextExpandTabs, label->text());
        measured = {item, label->text(), label->font(), margins,
                    text.width() + margins.left() + margins.right()};
    }
    return measured.width;
}

InfoRowLayout::Frames InfoRowLayout::frames(int width) const
{
    // A row whose title or detail was deleted has nothing to lay out.
    if (m_items.size() < 2) {
        return {};
    }
    const QLayoutItem *title = m_items.at(0);
    const QLayoutItem *detail = m_items.at(1);
    Frames placed;
    if (m_axis == Qt::Vertical) {
        // Each item is capped at the row's width. A label cut down this way wraps to the height
        // that the narrower width needs.
        const int titleWidth = std::min(oneLineWidth(title), width);
        const int detailWidth = std::min(oneLineWidth(detail), width);
        const int titleHeight = heightAt(title, titleWidth);
        const int detailHeight = heightAt(detail, detailWidth);
        placed.title = QRect(0, 0, titleWidth, titleHeight);
        placed.detail = QRect(0, titleHeight + spacing, detailWidth, detailHeight);
        placed.height = titleHeight + spacing + detailHeight;
        return placed;
    }
    const int detailMinimum = detail->minimumSize().width();
    // The title gets its full one-line width only if the detail's minimum still fits. In a 200 row
    // with an 80 minimum and a 150 title, the title gets 200 - 16 - 80 = 104 and wraps. max(0, …)
    // stops the width going negative when even the detail's minimum does not fit.
    const int titleWidth = std::max(0, std::min(oneLineWidth(title), width - spacing - detailMinimum));
    // The detail takes what is left, 200 - 104 - 16 = 80 in that example, clamped to its own
    // minimum and maximum.
    const int detailWidth =
        std::clamp(width - titleWidth - spacing, detailMinimum, detail->maximumSize().width());
    const int titleHeight = heightAt(title, titleWidth);
    const int detailHeight = heightAt(detail, detailWidth);
    placed.height = std::max(titleHeight, detailHeight);
    // The lower item is centred vertically against the higher one, which sets the row's height.
    placed.title = QRect(0, (placed.height - titleHeight) / 2, titleWidth, titleHeight);
    // The detail is placed at the trailing end of the row, before any mirroring.
    placed.detail = QRect(width - detailWidth, (placed.height - detailHeight) / 2, detailWidth, detailHeight);
    return placed;
}
