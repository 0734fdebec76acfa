#pragma once

#include "CellScrollView.h"
#include "Platform/Foundation/WeakDelegate.h"

#include <QHash>
#include <QPointer>

class TableViewDataSource;
class TableViewDelegate;

// A scrolling list of rows in sections, as the phone's grouped table: each section may
// have a header and a footer view, which scroll with its rows; the table may have a
// header view above everything and a footer view below. Rows are as high as the delegate
// or rowHeight() say, or, with automaticDimension, as their cells want for the table's
// width: such a row counts as estimatedRowHeight() until its cell first shows. No
// separators are drawn. The data source and the delegate are held weakly.
class TableView : public CellScrollView
{
    Q_OBJECT

public:
    static constexpr qreal automaticDimension = -1.0;

    explicit TableView(QWidget *parent = nullptr);

    TableViewDataSource *dataSource() const { return m_dataSource.get(); }
    // Reloads from the new source.
    void setDataSource(TableViewDataSource *dataSource);
    TableViewDelegate *delegate() const { return m_delegate.get(); }
    // Reloads, since the delegate shapes the sections.
    void setDelegate(TableViewDelegate *delegate);

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);
    qreal estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(qreal height);
    qreal sectionHeaderHeight() const { return m_sectionHeaderHeight; }
    void setSectionHeaderHeight(qreal height);
    qreal sectionFooterHeight() const { return m_sectionFooterHeight; }
    void setSectionFooterHeight(qreal height);

    // The table owns these views; each is as high as it wants for the table's width.
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(QWidget *view);

    void reloadData() override;

    QRectF frameForItem(const IndexPath &indexPath) const override;
    QRectF rectForHeader(int section) const;
    QRectF rectForFooter(int section) const;
    // The section's header or footer view once it has been in view; nullptr before.
    QWidget *headerView(int section) const { return m_headerViews.value(section); }
    QWidget *footerView(int section) const { return m_footerViews.value(section); }

protected:
    int sectionCountFromDataSource() override;
    int itemCountFromDataSource(int section) override;
    ReusableCell *cellFromDataSource(const IndexPath &indexPath) override;
    void didSelectItem(const IndexPath &indexPath) override;
    QSizeF prepareItems(const QSizeF &room) override;
    QList<IndexPath> indexPathsInRect(const QRectF &rect) const override;
    void cellWillAppear(ReusableCell *cell, const IndexPath &indexPath) override;
    void contentOffsetDidChange() override;

private:
    struct Section
    {
        qreal top = 0.0;
        qreal headerHeight = 0.0;
        qreal footerHeight = 0.0;
        QList<qreal> rowHeights;
        QList<qreal> rowTops;
        QList<bool> sizesItself; // and has not been measured yet
        qreal bottom = 0.0;
    };

    qreal preferredHeight(QWidget *view) const;
    void measureRowIfNeeded(ReusableCell *cell, const IndexPath &indexPath);
    void placeSections();
    void placeViews();
    void placeSectionView(QHash<int, QPointer<QWidget>> &views, int section, const QRectF &frame,
                          bool header);
    void replaceView(QPointer<QWidget> &slot, QWidget *view);
    void forgetSectionViews();

    WeakDelegate<TableViewDataSource> m_dataSource;
    WeakDelegate<TableViewDelegate> m_delegate;
    qreal m_rowHeight = 44.0;
    qreal m_estimatedRowHeight = 44.0;
    qreal m_sectionHeaderHeight = 0.0;
    qreal m_sectionFooterHeight = 0.0;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;

    qreal m_width = 0.0;
    qreal m_tableHeaderHeight = 0.0;
    qreal m_tableFooterHeight = 0.0;
    qreal m_contentHeight = 0.0;
    QList<Section> m_sections;
    // Heights of self-sizing rows measured at this width since the last reload.
    QHash<IndexPath, qreal> m_measured;
    bool m_rowsMeasured = false;
    bool m_placing = false;
    // A section's views, made when they first come into view; an entry without a view
    // means the delegate had none.
    QHash<int, QPointer<QWidget>> m_headerViews;
    QHash<int, QPointer<QWidget>> m_footerViews;
};
