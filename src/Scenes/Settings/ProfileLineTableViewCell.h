#pragma once

#include "Platform/UI/Lists/TableViewCell.h"

// The separator row between two settings rows: a faint rounded line, 2 points thick,
// across the middle of the row, 24 points in from each side.
class ProfileLineTableViewCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal lineHeight = 2;

    explicit ProfileLineTableViewCell(QWidget *parent = nullptr);

    QWidget *lineView() const { return m_lineView; }

private:
    QWidget *m_lineView;
};
