#pragma once

#include <QFile>
#include <sys/resource.h>

// While this lives, the process cannot map more than `bytes` of memory beyond what it has
// mapped already: an allocation past that fails (and a failed allocation ends the test
// program), as a damaged size taken at its word would. Sanitizer builds keep terabytes of
// address space for themselves, so there it limits nothing; their own limit on a single
// allocation stands in. Hold one only while the test's own thread does the work.
class MemoryLimit
{
public:
    explicit MemoryLimit(rlim_t bytes)
    {
#if !defined(__SANITIZE_ADDRESS__)
        getrlimit(RLIMIT_AS, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = mappedNow() + bytes;
        setrlimit(RLIMIT_AS, &limited);
#else
        Q_UNUSED(bytes);
#endif
    }
    ~MemoryLimit()
    {
#if !defined(__SANITIZE_ADDRESS__)
        setrlimit(RLIMIT_AS, &m_before);
#endif
    }
    MemoryLimit(const MemoryLimit &) = delete;
    MemoryLimit &operator=(const MemoryLimit &) = delete;

private:
    // The process's mapped memory ("VmSize"), in bytes.
    static rlim_t mappedNow()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:")) {
                return rlim_t(line.mid(7).trimmed().split(' ').first().toULongLong()) * 1024;
            }
        }
        return RLIM_INFINITY / 2;
    }

    rlimit m_before{};
};
