/*
 * Follows only drags that go down more than sideways, and holds any mostly vertical drag.
 */
#include "SheetRole.h"

#include <cmath>

bool SheetRole::canFollow(const QPointF &movement) const
{
    return movement.y() > std::abs(movement.x());
}

bool SheetRole::holdsDrag(const QPointF &movement) const
{
    return std::abs(movement.y()) > std::abs(movement.x());
}
