#pragma once

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

// A write lease on a file, as a Samba or NFS server holds one for a client that caches the
// file: while it is held, every other open of the file, in this process too, fails at once
// with "try again" (or, for an open that may wait, waits) and asks the holder to let go.
// This holder lets go `hold` after the first such open, from a thread of its own, or when
// it goes. Setting a lease takes the file's owner (or CAP_LEASE) and a file that nothing
// else has open. What the system tells a holder of an open is not listened for (SIGIO is
// ignored): the lease itself shows it.
class FileLease
{
public:
    FileLease(const QString &path, std::chrono::milliseconds hold)
        : m_hold(hold)
    {
        std::signal(SIGIO, SIG_IGN);
        m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (m_descriptor < 0 || ::fcntl(m_descriptor, F_SETLEASE, F_WRLCK) != 0) {
            m_error = errno;
            return;
        }
        m_holder = std::thread([this] { holdUntilLetGo(); });
    }
    ~FileLease()
    {
        {
            std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        m_changed.notify_all();
        if (m_holder.joinable()) {
            m_holder.join();
        }
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    FileLease(const FileLease &) = delete;
    FileLease &operator=(const FileLease &) = delete;

    // 0 once the lease is held; else why it could not be set.
    int error() const { return m_error; }
    // Whether an open met the lease.
    bool wasBroken() const { return m_broken; }
    // Whether the lease is let go: until then, an open of the file in this test waits for it.
    bool isLetGo() const { return m_letGo; }

private:
    void holdUntilLetGo()
    {
        std::unique_lock lock(m_mutex);
        // A lease that an open asks for shows as one on its way down.
        while (!m_ending && ::fcntl(m_descriptor, F_GETLEASE) == F_WRLCK) {
            m_changed.wait_for(lock, std::chrono::milliseconds(2));
        }
        m_broken = !m_ending;
        m_changed.wait_for(lock, m_hold, [this] { return m_ending; });
        ::fcntl(m_descriptor, F_SETLEASE, F_UNLCK);
        m_letGo = true;
    }

    std::chrono::milliseconds m_hold;
    int m_descriptor = -1;
    int m_error = 0;
    std::atomic<bool> m_broken = false;
    std::atomic<bool> m_letGo = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ending = false;
    std::thread m_holder;
};
