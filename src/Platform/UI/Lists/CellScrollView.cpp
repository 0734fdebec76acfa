/*
 * Turns a data source into shown cells. relayout caches the item counts, has the subclass compute
 * frames and the content size, then updateVisibleCells recycles the cells that left the visible
 * rect and asks the data source for cells for the items that entered it. While the data source
 * makes a cell, dequeued cells are logged in m_handedOut so that unused ones go back to the pool.
 * The selection is one optional index path, kept apart from the cells and set on each cell as it
 * appears. Scrolls asked for off screen wait in m_pendingScroll until a layout or show finds the
 * view on screen.
 */
#include "CellScrollView.h"

#include <QSet>
#include <algorithm>

CellScrollView::CellScrollView(QWidget *parent)
    : ScrollView(parent)
    , m_pool(contentView())
{}

const QList<int> &CellScrollView::itemCounts()
{
    // Cached until reloadData resets it, so the data source is asked only once per reload.
    if (!m_itemCounts) {
        QList<int> counts;
        // Negative counts from the data source count as zero.
        const int sections = std::max(0, sectionCountFromDataSource());
        for (int section = 0; section < sections; ++section) {
            counts.append(std::max(0, itemCountFromDataSource(section)));
        }
        m_itemCounts = counts;
    }
    return *m_itemCounts;
}

int CellScrollView::numberOfSections()
{
    return int(itemCounts().size());
}

int CellScrollView::numberOfItems(int section)
{
    // QList::value gives 0 for a section out of range.
    return itemCounts().value(section);
}

bool CellScrollView::contains(const IndexPath &indexPath)
{
    return indexPath.section >= 0 && indexPath.section < numberOfSections() && indexPath.item >= 0 &&
           indexPath.item < numberOfItems(indexPath.section);
}

void CellScrollView::reloadData()
{
    // Cells go back to the pool before the counts are dropped; m_inReach is cleared so that the
    // items near the view are told of again.
    recycleVisibleCells();
    m_inReach.clear();
    m_selected.reset();
    m_itemCounts.reset();
    relayout();
}

void CellScrollView::recycleVisibleCells()
{
    for (const auto &[indexPath, cell] : m_visible) {
        m_pool.recycle(cell);
    }
    m_visible.clear();
}

QSizeF CellScrollView::roomForContent() const
{
    const QMarginsF inset = contentInset();
    return {std::max<qreal>(0.0, width() - inset.left() - inset.right()),
            std::max<qreal>(0.0, height() - inset.top() - inset.bottom())};
}

void CellScrollView::relayout()
{
    itemCounts();
    setContentSize(prepareItems(roomForContent()));
    // Frames may have moved, so the cells are matched and placed again before any pending scroll
    // runs against the new frames.
    contentOffsetDidChange();
    scrollToPendingItem();
}

bool CellScrollView::isOnScreen() const
{
    return isVisible() && !size().isEmpty();
}

void CellScrollView::scrollToPendingItem()
{
    if (m_pendingScroll && isOnScreen()) {
        // The pending scroll is cleared before scrolling; the view is on screen, so scrollToItem
        // scrolls at once and does not store it again.
        const PendingScroll pending = *std::exchange(m_pendingScroll, std::nullopt);
        scrollToItem(pending.indexPath, pending.position, false);
    }
}

void CellScrollView::viewportDidChange()
{
    relayout();
}

void CellScrollView::showEvent(QShowEvent *event)
{
    ScrollView::showEvent(event);
    // While hidden no cells were made, since isOnScreen was false.
    contentOffsetDidChange();
    scrollToPendingItem();
}

void CellScrollView::contentOffsetDidChange()
{
    updateVisibleCells();
}

void CellScrollView::updateVisibleCells()
{
    const QRectF visible = visibleContentRect();
    // Off screen nothing is wanted, so every shown cell goes back to the pool.
    const QList<IndexPath> inView = isOnScreen() ? indexPathsInRect(visible) : QList<IndexPath>();
    const QSet<IndexPath> wanted(inView.cbegin(), inView.cend());
    tellOfItemsComing(visible, wanted);
    // Cells that left the view go back first, so the items coming in can reuse them.
    for (auto entry = m_visible.begin(); entry != m_visible.end();) {
        if (wanted.contains(entry->first)) {
            ++entry;
            continue;
        }
        m_pool.recycle(entry->second);
        entry = m_visible.erase(entry);
    }
    for (const IndexPath &indexPath : inView) {
        // operator[] adds a null entry for a new item, which makeCell then fills.
        ReusableCell *&cell = m_visible[indexPath];
        if (!cell) {
            cell = makeCell(indexPath);
        }
    }
    // Every cell is placed again, not only new ones, because a relayout can move the frames of
    // items already shown.
    for (const auto &[indexPath, cell] : m_visible) {
        cell->setGeometry(pixelRect(frameForItem(indexPath)));
        cell->show();
    }
}

void CellScrollView::tellOfItemsComing(const QRectF &visible, const QSet<IndexPath> &inView)
{
    if (!isOnScreen()) {
        m_inReach.clear();
        return;
    }
    // Reach extends only along axes that scroll. In a vertical list with range.x of 0 and a
    // visible height of 800, the rect grows by 800 above and below and not at all sideways.
    const QPointF range = maximumContentOffset() - minimumContentOffset();
    const qreal across = range.x() > 0 ? visible.width() : 0.0;
    const qreal along = range.y() > 0 ? visible.height() : 0.0;
    // Only items that come from beyond: one that leaves the view is not coming into it.
    QSet<IndexPath> inReach = inView;
    QList<IndexPath> coming;
    for (const IndexPath &indexPath : indexPathsInRect(visible.adjusted(-across, -along, across, along))) {
        if (!inReach.contains(indexPath)) {
            inReach.insert(indexPath);
            // m_inReach still holds the last pass, so an item is listed only on the pass it enters
            // reach, and again only after it has left it.
            if (!m_inReach.contains(indexPath)) {
                coming.append(indexPath);
            }
        }
    }
    m_inReach = inReach;
    if (!coming.isEmpty()) {
        emit itemsComingIntoView(coming);
    }
}

ReusableCell *CellScrollView::dequeueCell(const QString &identifier, const IndexPath &indexPath)
{
    ReusableCell *cell = m_pool.take(identifier);
    if (cell) {
        // The data source configures the cell at the size it shows at: what it loads for it
        // (a picture at the cell's width) is then loaded once.
        cell->setGeometry(pixelRect(frameForItem(indexPath)));
        cell->setSelected(m_selected == indexPath);
        m_handedOut.append(cell);
    }
    return cell;
}

ReusableCell *CellScrollView::makeCell(const IndexPath &indexPath)
{
    // m_handedOut then holds exactly the cells dequeued for this one item.
    m_handedOut.clear();
    ReusableCell *cell = cellFromDataSource(indexPath);
    // Cells dequeued but not returned go back at once.
    for (ReusableCell *unused : std::exchange(m_handedOut, {})) {
        // The cell the data source returned is kept; every other dequeued cell goes back to the
        // pool.
        if (unused != cell) {
            m_pool.recycle(unused);
        }
    }
    if (!cell) {
        // Falls back to the plain cell when the data source gives none.
        cell = m_pool.take(m_plainIdentifier);
    }
    // A cell the data source made itself joins the content; it is not reused.
    if (cell->parentWidget() != contentView()) {
        cell->setParent(contentView());
    }
    // Set again because a cell the data source made itself never went through dequeueCell.
    cell->setSelected(m_selected == indexPath);
    cellWillAppear(cell, indexPath);
    return cell;
}

void CellScrollView::cellWillAppear(ReusableCell *, const IndexPath &) {}

void CellScrollView::setAllowsSelection(bool allows)
{
    m_allowsSelection = allows;
}

void CellScrollView::selectItem(const IndexPath &indexPath, bool animated, ScrollPosition scrollPosition)
{
    if (!contains(indexPath)) {
        return;
    }
    // At most one item is selected, so a different earlier one is cleared first.
    if (m_selected && *m_selected != indexPath) {
        deselectItem(*m_selected);
    }
    m_selected = indexPath;
    if (ReusableCell *cell = cellForItem(indexPath)) {
        cell->setSelected(true);
    }
    // With ScrollPosition::none, scrollToItem returns without scrolling.
    scrollToItem(indexPath, scrollPosition, animated);
}

void CellScrollView::deselectItem(const IndexPath &indexPath)
{
    if (m_selected != indexPath) {
        return;
    }
    m_selected.reset();
    if (ReusableCell *cell = cellForItem(indexPath)) {
        cell->setSelected(false);
    }
}

void CellScrollView::scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    if (position == ScrollPosition::none || !contains(indexPath)) {
        return;
    }
    if (!isOnScreen()) {
        // A later call off screen replaces an earlier pending scroll.
        m_pendingScroll = PendingScroll{indexPath, position};
        return;
    }
    scrollToRect(frameForItem(indexPath), position, animated);
}

ReusableCell *CellScrollView::cellForItem(const IndexPath &indexPath) const
{
    const auto found = m_visible.find(indexPath);
    return found == m_visible.end() ? nullptr : found->second;
}

QList<IndexPath> CellScrollView::indexPathsForVisibleItems() const
{
    QList<IndexPath> paths;
    for (const auto &[indexPath, cell] : m_visible) {
        paths.append(indexPath);
    }
    return paths;
}

std::optional<IndexPath> CellScrollView::indexPathForItemAt(const QPointF &contentPoint) const
{
    for (const auto &[indexPath, cell] : m_visible) {
        // Only shown items are tested, one by one, so a point over an item without a cell gives
        // none.
        if (frameForItem(indexPath).contains(contentPoint)) {
            return indexPath;
        }
    }
    return std::nullopt;
}

std::optional<IndexPath> CellScrollView::indexPathForCell(const ReusableCell *cell) const
{
    for (const auto &[indexPath, shown] : m_visible) {
        if (shown == cell) {
            return indexPath;
        }
    }
    return std::nullopt;
}

void CellScrollView::touchBegan(const QPointF &contentPoint)
{
    const std::optional<IndexPath> indexPath = indexPathForItemAt(contentPoint);
    if (m_allowsSelection && indexPath) {
        // The cell exists, since indexPathForItemAt searches only the shown cells.
        m_highlighted = cellForItem(*indexPath);
        m_highlighted->setHighlighted(true);
    }
}

void CellScrollView::touchCancelled()
{
    if (m_highlighted) {
        m_highlighted->setHighlighted(false);
    }
    m_highlighted = nullptr;
}

void CellScrollView::tapped(const QPointF &contentPoint)
{
    // Whatever a tap hits, the highlight from touchBegan is cleared first.
    touchCancelled();
    const std::optional<IndexPath> indexPath = indexPathForItemAt(contentPoint);
    if (!m_allowsSelection || !indexPath) {
        return;
    }
    // The selection is stored before the delegate is told, so indexPathForSelectedItem already
    // gives the tapped item inside didSelectItem.
    selectItem(*indexPath, false, ScrollPosition::none);
    didSelectItem(*indexPath);
}
