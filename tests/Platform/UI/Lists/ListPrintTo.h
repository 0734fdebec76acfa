#pragma once

#include "Platform/UI/Lists/IndexPath.h"
#include "PrintTo.h"

#include <ostream>

// Readable index paths in GoogleTest failure messages.
inline void PrintTo(const IndexPath &path, std::ostream *os)
{
    *os << '[' << path.section << ", " << path.item << ']';
}
