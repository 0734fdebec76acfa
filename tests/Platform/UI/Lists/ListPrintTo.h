#pragma once

#include "Platform/UI/Lists/IndexPath.h"

#include <QPointF>
#include <QRectF>
#include <ostream>

// Readable geometry and index paths in GoogleTest failure messages.
inline void PrintTo(const QRectF &rect, std::ostream *os)
{
    *os << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << "×" << rect.height() << ')';
}

inline void PrintTo(const QPointF &point, std::ostream *os)
{
    *os << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const IndexPath &path, std::ostream *os)
{
    *os << '[' << path.section << ", " << path.item << ']';
}
