#pragma once

#include <QtGlobal>
#include <ctime>

// CPU time of the calling thread, in nanoseconds: what a thread worked, whatever else the
// machine did meanwhile.
inline qint64 threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// CPU time of the whole process, all its threads together, in nanoseconds.
inline qint64 processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
