#pragma once

// Where a scroll puts a rectangle or an item in the visible area (inside the content
// inset). None leaves the offset alone.
enum class ScrollPosition
{
    none,
    top,
    centeredVertically,
    bottom,
    left,
    centeredHorizontally,
    right
};
