#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"

#include <QPainter>
#include <QPainterPath>

// A coloured tile with its number, painted the way the app's cells paint themselves: the
// plain cell of the scrolling floors.
class TileCell : public CollectionViewCell
{
    Q_OBJECT

public:
    void setItem(int item)
    {
        m_item = item;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, QColor::fromHsv(m_item * 37 % 360, 150, 200));
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QString::number(m_item));
    }

private:
    int m_item = 0;
};
