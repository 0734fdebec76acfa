#pragma once

#include <csignal>
#include <sys/resource.h>

// While this lives, no file of this process can grow past `bytes`: a write beyond fails
// with "File too large", as it would on a disk that is full. It works for every user, root
// included, where mounting a small file system may not be allowed. The signal that such a
// write would raise is ignored meanwhile. Hold one only while nothing else of the test writes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signalBefore);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_signalBefore)(int) = nullptr;
};
