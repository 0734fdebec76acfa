#pragma once

#include "IndexPath.h"

class TableView;
class TableViewCell;

// Tells a table view what it shows.
class TableViewDataSource
{
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView &) { return 1; }
    virtual int numberOfRows(TableView &tableView, int section) = 0;
    // A cell from tableView.dequeueReusableCell(), configured for the row; nullptr when
    // none could be had, and the table shows a plain empty row.
    virtual TableViewCell *cellForRow(TableView &tableView, const IndexPath &indexPath) = 0;
};
