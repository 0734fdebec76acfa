#pragma once

#include "Platform/Foundation/DurableFile.h"

#include <cstdio>
#include <cstdlib>

// Writes a file of a floor, as the app writes its files. A floor whose write failed would
// time less than a write, so the run stops instead of measuring against it.
inline void writeFloorFile(const QString &path, QByteArrayView bytes)
{
    if (const Outcome written = DurableFile::write(path, bytes); !written) {
        std::fprintf(stderr, "a floor file was not written: %s\n", qPrintable(written.problem()));
        std::abort();
    }
}
