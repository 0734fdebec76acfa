#pragma once

#include "CollectionViewLayout.h"

// One item per page, a page as large as the room, pages side by side; a released drag
// comes to rest on a whole page (the next one when flicked). The section inset is kept
// inside every page, so pages stay one room-width apart; the collection view's own
// content inset should be zero for the pages to line up with the view.
class CollectionViewPagingLayout : public CollectionViewLayout
{
    Q_OBJECT

public:
    explicit CollectionViewPagingLayout(QObject *parent = nullptr);

    Qt::Orientation scrollDirection() const override { return Qt::Horizontal; }

    std::optional<QPointF> restingOffset(const QPointF &offset, const QPointF &velocity) const override;

protected:
    void prepareLayout() override;
    QSizeF layoutContentSize() const override;
    QRectF layoutFrame(const IndexPath &indexPath) const override;
    QList<IndexPath> layoutIndexPathsInRect(const QRectF &rect) const override;

private:
    QList<int> m_sectionPages{0}; // the first page of each section, and the page count at the back
};
