/*
 * Lays out rows in sections down one column as wide as the table, and answers the base class's
 * frame and visible-item queries from that layout. prepareItems reads the counts and asks the
 * delegate for each header, footer and row height, falling back to the table's defaults and to
 * remembered measurements for self-sizing rows. placeSections then stacks everything into tops. A
 * self-sizing row counts at its estimate until measureRowIfNeeded measures its cell, after which
 * contentOffsetDidChange stacks the sections again and resizes the content until no new
 * measurement happens. The table's own views and section views are placed last, at whole pixels.
 */
#include "TableView.h"

#include "TableViewCell.h"
#include "TableViewDataSource.h"
#include "TableViewDelegate.h"

#include <algorithm>
#include <utility>

TableView::TableView(QWidget *parent)
    : CellScrollView(parent)
{
    registerPlainCell<TableViewCell>();
}

void TableView::setDataSource(TableViewDataSource *dataSource)
{
    m_dataSource = dataSource;
    reloadData();
}

void TableView::setDelegate(TableViewDelegate *delegate)
{
    m_delegate = delegate;
    reloadData();
}

void TableView::setRowHeight(qreal height)
{
    m_rowHeight = height;
    relayout();
}

void TableView::setEstimatedRowHeight(qreal height)
{
    m_estimatedRowHeight = height;
    relayout();
}

void TableView::setSectionHeaderHeight(qreal height)
{
    m_sectionHeaderHeight = height;
    relayout();
}

void TableView::setSectionFooterHeight(qreal height)
{
    m_sectionFooterHeight = height;
    relayout();
}

void TableView::replaceView(QPointer<QWidget> &slot, QWidget *view)
{
    // Setting the same view again must not delete it, which the lines below would do.
    if (slot == view) {
        return;
    }
    // The table owns the old view, so it is destroyed rather than detached.
    delete slot;
    slot = view;
    if (view) {
        view->setParent(contentView());
        view->show();
    }
    relayout();
}

void TableView::setTableHeaderView(QWidget *view)
{
    replaceView(m_tableHeaderView, view);
}

void TableView::setTableFooterView(QWidget *view)
{
    replaceView(m_tableFooterView, view);
}

void TableView::forgetSectionViews()
{
    // Section views are asked of the delegate again after a reload, when they next come into view.
    for (const QPointer<QWidget> &view : std::as_const(m_headerViews)) {
        delete view;
    }
    for (const QPointer<QWidget> &view : std::as_const(m_footerViews)) {
        delete view;
    }
    m_headerViews.clear();
    m_footerViews.clear();
}

void TableView::reloadData()
{
    forgetSectionViews();
    // Measured heights belong to rows of the old data and would be wrong for new rows at the same
    // index paths.
    m_measured.clear();
    CellScrollView::reloadData();
}

int TableView::sectionCountFromDataSource()
{
    return m_dataSource ? m_dataSource->numberOfSections(*this) : 0;
}

int TableView::itemCountFromDataSource(int section)
{
    return m_dataSource ? m_dataSource->numberOfRows(*this, section) : 0;
}

ReusableCell *TableView::cellFromDataSource(const IndexPath &indexPath)
{
    return m_dataSource ? m_dataSource->cellForRow(*this, indexPath) : nullptr;
}

void TableView::didSelectItem(const IndexPath &indexPath)
{
    if (m_delegate) {
        m_delegate->didSelectRow(*this, indexPath);
    }
}

qreal TableView::preferredHeight(QWidget *view) const
{
    if (!view) {
        return 0.0;
    }
    view->ensurePolished();
    // Asks for a height for the table's width, then the size hint, then the current height, each
    // used only when the one before is negative.
    int height = view->heightForWidth(int(m_width));
    if (height < 0) {
        height = view->sizeHint().height();
    }
    if (height < 0) {
        height = view->height();
    }
    return std::clamp(height, view->minimumHeight(), view->maximumHeight());
}

QSizeF TableView::prepareItems(const QSizeF &room)
{
    // Measurements hold only at the width they were taken at; a new width makes every self-sizing
    // row unmeasured again.
    if (room.width() != m_width) {
        m_measured.clear();
    }
    m_width = room.width();
    m_tableHeaderHeight = preferredHeight(m_tableHeaderView);
    m_tableFooterHeight = preferredHeight(m_tableFooterView);
    m_sections.clear();
    const QList<int> &counts = itemCounts();
    for (int section = 0; section < counts.size(); ++section) {
        Section geometry;
        geometry.headerHeight = (m_delegate ? m_delegate->heightForHeader(*this, section) : std::nullopt)
                                    .value_or(m_sectionHeaderHeight);
        geometry.footerHeight = (m_delegate ? m_delegate->heightForFooter(*this, section) : std::nullopt)
                                    .value_or(m_sectionFooterHeight);
        for (int row = 0; row < counts.at(section); ++row) {
            const IndexPath indexPath{section, row};
            const qreal height = (m_delegate ? m_delegate->heightForRow(*this, indexPath) : std::nullopt)
                                     .value_or(m_rowHeight);
            // With no delegate and rowHeight 44 a row is 44; with automaticDimension an unmeasured
            // row counts as estimatedRowHeight and is marked to be measured, a measured one takes
            // its remembered height.
            const bool sizesItself = height == automaticDimension;
            const auto measured = m_measured.constFind(indexPath);
            const bool known = !sizesItself || measured != m_measured.cend();
            geometry.rowHeights.append(!sizesItself ? height : known ? *measured : m_estimatedRowHeight);
            geometry.sizesItself.append(!known);
        }
        m_sections.append(geometry);
    }
    // Rows in view keep their cells through a new layout; measure those again here.
    for (const IndexPath &indexPath : indexPathsForVisibleItems()) {
        measureRowIfNeeded(cellForItem(indexPath), indexPath);
    }
    placeSections();
    return {m_width, m_contentHeight};
}

void TableView::placeSections()
{
    // A table header of 100, a section header of 20, rows of 44 and 60 and a footer of 10 give top
    // 100, rowTops 120 and 164, and bottom 234.
    qreal y = m_tableHeaderHeight;
    for (Section &section : m_sections) {
        section.top = y;
        y += section.headerHeight;
        section.rowTops.resize(section.rowHeights.size());
        for (qsizetype row = 0; row < section.rowHeights.size(); ++row) {
            section.rowTops[row] = y;
            y += section.rowHeights.at(row);
        }
        y += section.footerHeight;
        section.bottom = y;
    }
    m_contentHeight = y + m_tableFooterHeight;
}

QRectF TableView::frameForItem(const IndexPath &indexPath) const
{
    const Section &section = m_sections.at(indexPath.section);
    return {0.0, section.rowTops.at(indexPath.row()), m_width, section.rowHeights.at(indexPath.row())};
}

QRectF TableView::rectForHeader(int section) const
{
    const Section &geometry = m_sections.at(section);
    return {0.0, geometry.top, m_width, geometry.headerHeight};
}

QRectF TableView::rectForFooter(int section) const
{
    const Section &geometry = m_sections.at(section);
    return {0.0, geometry.bottom - geometry.footerHeight, m_width, geometry.footerHeight};
}

QList<IndexPath> TableView::indexPathsInRect(const QRectF &rect) const
{
    QList<IndexPath> paths;
    for (int index = 0; index < m_sections.size(); ++index) {
        const Section &section = m_sections.at(index);
        if (section.bottom <= rect.top() || section.top >= rect.bottom()) {
            continue;
        }
        // rowTops is sorted, so upper_bound finds the first row starting below rect.top() and the
        // search starts one row earlier: with rowTops 120 and 164 and rect.top() 150 it starts at
        // row 0, which ends at 164 and is kept.
        const auto after = std::upper_bound(section.rowTops.cbegin(), section.rowTops.cend(), rect.top());
        for (qsizetype row = std::max<qsizetype>(0, after - section.rowTops.cbegin() - 1);
             row < section.rowTops.size() && section.rowTops.at(row) < rect.bottom(); ++row) {
            // When rect.top() falls in the footer, the search starts at the last row, which ends
            // above the rect and is skipped here.
            if (section.rowTops.at(row) + section.rowHeights.at(row) > rect.top()) {
                paths.append({index, int(row)});
            }
        }
    }
    return paths;
}

void TableView::cellWillAppear(ReusableCell *cell, const IndexPath &indexPath)
{
    measureRowIfNeeded(cell, indexPath);
}

void TableView::measureRowIfNeeded(ReusableCell *cell, const IndexPath &indexPath)
{
    Section &section = m_sections[indexPath.section];
    if (!section.sizesItself.at(indexPath.row())) {
        return;
    }
    const qreal measured = preferredHeight(cell);
    // Cleared so the row is measured once; the remembered height also serves the next prepareItems
    // at this width.
    section.sizesItself[indexPath.row()] = false;
    section.rowHeights[indexPath.row()] = measured;
    m_measured.insert(indexPath, measured);
    m_rowsMeasured = true;
}

void TableView::contentOffsetDidChange()
{
    // Setting the content size below calls back here; the loop already covers that.
    if (m_placing) {
        return;
    }
    m_placing = true;
    CellScrollView::contentOffsetDidChange();
    // Rows measured on the way move the rows below them and may bring others into view;
    // each row is measured once, so this ends.
    while (std::exchange(m_rowsMeasured, false)) {
        placeSections();
        setContentSize({m_width, m_contentHeight});
        updateVisibleCells();
    }
    // Views are placed once heights have settled, so they line up with the final row positions.
    placeViews();
    m_placing = false;
}

void TableView::placeViews()
{
    if (m_tableHeaderView) {
        m_tableHeaderView->setGeometry(pixelRect({0.0, 0.0, m_width, m_tableHeaderHeight}));
    }
    if (m_tableFooterView) {
        m_tableFooterView->setGeometry(
            pixelRect({0.0, m_contentHeight - m_tableFooterHeight, m_width, m_tableFooterHeight}));
    }
    for (int section = 0; section < m_sections.size(); ++section) {
        placeSectionView(m_headerViews, section, rectForHeader(section), true);
        placeSectionView(m_footerViews, section, rectForFooter(section), false);
    }
}

void TableView::placeSectionView(QHash<int, QPointer<QWidget>> &views, int section, const QRectF &frame,
                                 bool header)
{
    // A section view is made or shown only while the table is on screen, the frame has height and
    // it meets the visible content.
    const bool inView = isOnScreen() && frame.height() > 0.0 && frame.intersects(visibleContentRect());
    auto found = views.find(section);
    if (found == views.end()) {
        if (!inView) {
            return;
        }
        QWidget *view = nullptr;
        if (m_delegate) {
            view = header ? m_delegate->viewForHeader(*this, section)
                          : m_delegate->viewForFooter(*this, section);
        }
        if (view) {
            view->setParent(contentView());
        }
        // A null entry is stored too, so the delegate is asked for a section's view once until the
        // next reload.
        found = views.insert(section, view);
    }
    if (QWidget *view = *found) {
        view->setGeometry(pixelRect(frame));
        view->setVisible(inView);
    }
}
