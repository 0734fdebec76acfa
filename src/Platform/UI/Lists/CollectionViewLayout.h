#pragma once

#include "IndexPath.h"

#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

// Where a collection view's items go. A layout is told the item count of each section
// and the room it has (the collection view less its content inset) and answers the
// content size, each item's frame and the items in a rectangle; it needs no widgets, so
// its frames can be checked on their own. Frames are in content coordinates.
//
// A mirrored layout reads from right to left: every frame is flipped across the content
// (or the room, when the content is narrower), so the first item is at the right.
class CollectionViewLayout : public QObject
{
    Q_OBJECT

public:
    explicit CollectionViewLayout(QObject *parent = nullptr);

    virtual Qt::Orientation scrollDirection() const = 0;

    // Room around each section's items.
    QMarginsF sectionInset() const { return m_sectionInset; }
    void setSectionInset(const QMarginsF &inset);
    bool isMirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);

    void prepare(const QList<int> &itemCounts, const QSizeF &room);
    QSizeF contentSize() const;
    QRectF frameForItem(const IndexPath &indexPath) const;
    // The items whose frames meet `rect`, in order.
    QList<IndexPath> indexPathsInRect(const QRectF &rect) const;

    // Where a drag released at `offset` with `velocity` (points per second) comes to rest,
    // for layouts that snap; none lets the collection view glide as it likes.
    virtual std::optional<QPointF> restingOffset(const QPointF &offset, const QPointF &velocity) const;

signals:
    // A setting changed: the collection view lays its items out again.
    void invalidated();

protected:
    const QList<int> &itemCounts() const { return m_itemCounts; }
    QSizeF room() const { return m_room; }
    void invalidate() { emit invalidated(); }

    // Unmirrored geometry, computed by each layout.
    virtual void prepareLayout() {}
    virtual QSizeF layoutContentSize() const = 0;
    virtual QRectF layoutFrame(const IndexPath &indexPath) const = 0;
    virtual QList<IndexPath> layoutIndexPathsInRect(const QRectF &rect) const = 0;

    // The first and last of `count` evenly spaced slots (the first at `start`, each `pitch`
    // after the one before and `extent` long) that meet [from, to); first > last for none.
    static std::pair<int, int> slotsMeeting(qreal start, qreal pitch, qreal extent, int count, qreal from,
                                            qreal to);

private:
    qreal mirrorWidth() const;
    QRectF mirrored(const QRectF &rect) const;

    QMarginsF m_sectionInset;
    bool m_mirrored = false;
    QList<int> m_itemCounts;
    QSizeF m_room;
};
