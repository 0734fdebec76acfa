#pragma once

#include "IndexPath.h"

#include <QtGlobal>
#include <optional>

class QWidget;
class TableView;

// Shapes a table view's sections and hears what the user does in it. A height left
// unanswered (nullopt) is the table's own: rowHeight(), sectionHeaderHeight() or
// sectionFooterHeight().
class TableViewDelegate
{
public:
    virtual ~TableViewDelegate() = default;

    // TableView::automaticDimension makes the row as high as its cell wants.
    virtual std::optional<qreal> heightForRow(TableView &, const IndexPath &) { return std::nullopt; }
    // Asked once per section after each reload; the table owns the view. nullptr for none.
    virtual QWidget *viewForHeader(TableView &, int /*section*/) { return nullptr; }
    virtual std::optional<qreal> heightForHeader(TableView &, int /*section*/) { return std::nullopt; }
    virtual QWidget *viewForFooter(TableView &, int /*section*/) { return nullptr; }
    virtual std::optional<qreal> heightForFooter(TableView &, int /*section*/) { return std::nullopt; }
    // A tap selected the row.
    virtual void didSelectRow(TableView &, const IndexPath &) {}
};
