#pragma once

#include <QHashFunctions>
#include <compare>

// The place of an item in a sectioned list: its section and its position in it. In a
// table the item is the row.
struct IndexPath
{
    int section = 0;
    int item = 0;

    int row() const { return item; }

    friend auto operator<=>(const IndexPath &, const IndexPath &) = default;
};

inline size_t qHash(const IndexPath &path, size_t seed = 0) noexcept
{
    return qHashMulti(seed, path.section, path.item);
}
