#pragma once

#include "CellScrollView.h"
#include "CollectionViewLayout.h"
#include "Platform/Foundation/WeakDelegate.h"

#include <QMarginsF>
#include <optional>

class CollectionViewDataSource;
class CollectionViewDelegate;

// A scrolling collection of cells placed by a layout. The data source and the delegate
// are held weakly (the screen that owns the view usually is both).
class CollectionView : public CellScrollView
{
    Q_OBJECT

public:
    // The view owns the layout.
    explicit CollectionView(CollectionViewLayout *layout, QWidget *parent = nullptr);

    CollectionViewLayout *collectionViewLayout() const { return m_layout; }
    // The view owns the new layout; the old one is deleted.
    void setCollectionViewLayout(CollectionViewLayout *layout);

    CollectionViewDataSource *dataSource() const { return m_dataSource.get(); }
    // Reloads from the new source.
    void setDataSource(CollectionViewDataSource *dataSource);
    CollectionViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CollectionViewDelegate *delegate);

    QRectF frameForItem(const IndexPath &indexPath) const override;

    // For an Arabic interface (isArabicLocale()): mirrors the layout, so the first item is
    // at the right and the view rests there, forces the view's direction to right-to-left
    // and gives the layout `sectionInset` when there is one. Every other setting of the
    // layout stays. Otherwise nothing changes. `scrollDirection` is the one the layout
    // scrolls in, named by each caller.
    void applyRTLLayoutIfNeeded(Qt::Orientation scrollDirection,
                                const std::optional<QMarginsF> &sectionInset = std::nullopt);
    // Whether the current locale, the first preferred language as the texts use it, is
    // Arabic: its identifier starts with "ar", case as it is.
    static bool isArabicLocale();

protected:
    int sectionCountFromDataSource() override;
    int itemCountFromDataSource(int section) override;
    ReusableCell *cellFromDataSource(const IndexPath &indexPath) override;
    void didSelectItem(const IndexPath &indexPath) override;
    void cellWillAppear(ReusableCell *cell, const IndexPath &indexPath) override;
    QSizeF prepareItems(const QSizeF &room) override;
    QList<IndexPath> indexPathsInRect(const QRectF &rect) const override;
    std::optional<QPointF> restingOffset(const QPointF &offset, const QPointF &velocity) const override;
    bool isMirrored() const override;

private:
    CollectionViewLayout *m_layout = nullptr;
    WeakDelegate<CollectionViewDataSource> m_dataSource;
    WeakDelegate<CollectionViewDelegate> m_delegate;
};
