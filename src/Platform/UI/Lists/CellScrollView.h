#pragma once

#include "CellReusePool.h"
#include "IndexPath.h"
#include "ReusableCell.h"
#include "ScrollView.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <map>
#include <optional>
#include <type_traits>

// What collection and table views share: a scroll view that shows a cell for each item
// of its data source in view, at frames its subclass computes. Only the items in view
// have cell widgets; a cell that scrolls away is handed to the next item that asks for
// its identifier. Items within a view's length of coming into view are told of ahead
// (itemsComingIntoView), so that what their cells show can be made ready before it is in
// sight. One item at most is selected: a tap selects and tells the delegate, a selection
// made in code tells no one.
class CellScrollView : public ScrollView
{
    Q_OBJECT

public:
    explicit CellScrollView(QWidget *parent = nullptr);

    // A cell class's reuse identifier is its class name.
    template <typename CellType>
    static QString reuseIdentifier()
    {
        return QString::fromLatin1(CellType::staticMetaObject.className());
    }

    template <typename CellType>
    void registerCell()
    {
        static_assert(std::is_base_of_v<ReusableCell, CellType>, "a cell is a ReusableCell");
        m_pool.registerFactory(reuseIdentifier<CellType>(), [] { return new CellType; });
    }

    // For the data source, while it makes the cell for an item: a reused or new cell of
    // CellType, already in the item's selection state and at the item's size. Never a cell
    // of another class: nullptr when CellType is not registered, and the data source then
    // returns nullptr, for which the view shows a plain empty cell.
    template <typename CellType>
    CellType *dequeueReusableCell(const IndexPath &indexPath)
    {
        ReusableCell *cell = dequeueCell(reuseIdentifier<CellType>(), indexPath);
        auto *typed = qobject_cast<CellType *>(cell);
        if (cell && !typed) {
            m_handedOut.removeOne(cell);
            m_pool.recycle(cell);
        }
        return typed;
    }

    // Asks the data source for everything again; the selection is cleared.
    virtual void reloadData();
    int numberOfSections();
    int numberOfItems(int section);

    virtual QRectF frameForItem(const IndexPath &indexPath) const = 0;

    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows);
    std::optional<IndexPath> indexPathForSelectedItem() const { return m_selected; }
    // Selects in code: no delegate hears of it. An item out of range is ignored.
    void selectItem(const IndexPath &indexPath, bool animated, ScrollPosition scrollPosition);
    void deselectItem(const IndexPath &indexPath);
    // Before the view is on screen, the scroll waits until it is.
    void scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated);

    // The cells in view, by item.
    ReusableCell *cellForItem(const IndexPath &indexPath) const;
    QList<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPathForItemAt(const QPointF &contentPoint) const;
    // The item a cell shows; none for a cell that is not in view.
    std::optional<IndexPath> indexPathForCell(const ReusableCell *cell) const;

signals:
    // Items not in view that came from further away to within a view's length of it,
    // along the ways the view scrolls: each is told once each time it comes that near.
    void itemsComingIntoView(const QList<IndexPath> &indexPaths);

protected:
    // The data source, as the subclass knows it.
    virtual int sectionCountFromDataSource() = 0;
    virtual int itemCountFromDataSource(int section) = 0;
    virtual ReusableCell *cellFromDataSource(const IndexPath &indexPath) = 0;
    // A tap selected the item.
    virtual void didSelectItem(const IndexPath &indexPath) = 0;
    // Computes the items' frames for the room inside the content inset; returns the
    // content size.
    virtual QSizeF prepareItems(const QSizeF &room) = 0;
    virtual QList<IndexPath> indexPathsInRect(const QRectF &rect) const = 0;
    // A cell, configured by the data source, is about to show for an item.
    virtual void cellWillAppear(ReusableCell *cell, const IndexPath &indexPath);

    // The cell shown when the data source gives none.
    template <typename CellType>
    void registerPlainCell()
    {
        registerCell<CellType>();
        m_plainIdentifier = reuseIdentifier<CellType>();
    }

    // Each section's item count, asked of the data source once after each reload.
    const QList<int> &itemCounts();
    // Lays the items out again and shows those in view.
    void relayout();
    QSizeF roomForContent() const;
    // Matches the cells to the items in view.
    void updateVisibleCells();
    // Cells and scrolls wait for a view on screen: before that its size is a placeholder.
    bool isOnScreen() const;

    void showEvent(QShowEvent *event) override;
    void viewportDidChange() override;
    void contentOffsetDidChange() override;
    void touchBegan(const QPointF &contentPoint) override;
    void touchCancelled() override;
    void tapped(const QPointF &contentPoint) override;

private:
    void scrollToPendingItem();
    // Tells of the items that came near the view, `visible`, which shows `inView`.
    void tellOfItemsComing(const QRectF &visible, const QSet<IndexPath> &inView);
    ReusableCell *dequeueCell(const QString &identifier, const IndexPath &indexPath);
    ReusableCell *makeCell(const IndexPath &indexPath);
    void recycleVisibleCells();
    bool contains(const IndexPath &indexPath);

    CellReusePool m_pool;
    QString m_plainIdentifier;
    std::map<IndexPath, ReusableCell *> m_visible;
    // The items in the view or near it, as last told.
    QSet<IndexPath> m_inReach;
    QList<ReusableCell *> m_handedOut; // dequeued while the data source makes one cell
    std::optional<QList<int>> m_itemCounts;
    std::optional<IndexPath> m_selected;
    bool m_allowsSelection = true;
    QPointer<ReusableCell> m_highlighted;
    struct PendingScroll
    {
        IndexPath indexPath;
        ScrollPosition position;
    };
    std::optional<PendingScroll> m_pendingScroll;
};
