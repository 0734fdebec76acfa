#pragma once

#include <QElapsedTimer>
#include <chrono>

// A file that another process holds a lease on (a Samba or NFS server does, for a client
// that caches it) refuses opens with "try again" until that process lets go: it is busy,
// and it will soon be free. How long an open waits for it depends on who asks:
// - a worker waits until the file is free, or until well past the system's lease-break
//   time (Linux breaks a lease 45 s after an open met it), so work that needs the file is
//   never lost to a lease that is let go;
// - the GUI thread waits only while the app launches, for every busy file together within
//   one small bound, and not at all once the window shows;
// - work that must not hold its thread (a picture read for the screen) does not wait: it
//   gives its thread back and is tried again after the retry delay;
// - once the app quits, every wait ends within a moment, so the app lets go of its folder.
// Safe on any thread.
class BusyFiles
{
public:
    struct Bounds
    {
        std::chrono::milliseconds worker = std::chrono::seconds(60);
        std::chrono::milliseconds launch = std::chrono::seconds(5);
        std::chrono::milliseconds quit = std::chrono::seconds(2);
        // Soon enough that a file let go shows at once to the eye, seldom enough to cost nothing.
        std::chrono::milliseconds retry = std::chrono::milliseconds(500);
    };

    // One open's wait for a busy file, started at its first refusal.
    class Wait
    {
    public:
        Wait();
        // Pauses a moment before the open is tried again; false, at once, when this thread
        // may wait no longer.
        bool pause();

    private:
        QElapsedTimer m_waited;
        bool m_onGuiThread;
    };

    // How long work that gave its thread back waits before it tries a busy file again.
    static std::chrono::milliseconds retryDelay();

    // The window shows: the GUI thread waits for no file from now on.
    static void windowShown();
    // The app quits: waits end within the quit bound.
    static void quitting();

    // The waits of a launch that starts now; tests give shorter bounds.
    static void startLaunch() { startLaunch(Bounds()); }
    static void startLaunch(const Bounds &bounds);
};
