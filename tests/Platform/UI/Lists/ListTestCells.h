#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"
#include "Platform/UI/Lists/TableViewCell.h"

#include <QVBoxLayout>

// Collection cells of two classes that count how many of them were ever made.
class PictureCell : public CollectionViewCell
{
    Q_OBJECT

public:
    PictureCell() { ++made; }
    static inline int made = 0;
};

class CaptionCell : public CollectionViewCell
{
    Q_OBJECT

public:
    CaptionCell() { ++made; }
    static inline int made = 0;
};

// A table row whose height for any width is the height it is given, through its layout,
// as a row with wrapped text would be.
class SizedRowCell : public TableViewCell
{
    Q_OBJECT

public:
    SizedRowCell()
        : m_content(new QWidget)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_content);
    }

    void setContentHeight(int height) { m_content->setFixedHeight(height); }

private:
    QWidget *m_content;
};
