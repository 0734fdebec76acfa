#pragma once

#include "ReusableCell.h"

// A row of a table view. A self-sizing row is as high as the cell's height for the
// table's width (or its size hint). Used as it is, it is the plain empty row a table
// shows when its data source has no cell for a row.
class TableViewCell : public ReusableCell
{
    Q_OBJECT

public:
    using ReusableCell::ReusableCell;
};
