#pragma once

#include "Outcome.h"

#include <QString>
#include <optional>

// What the phone's settings app keeps for this app: the language the app's interface
// prefers and whether the app may use the camera. They are the platform's, not the
// app's: one small file of the platform's own in the data folder, apart from the
// app's defaults. A missing or unreadable file holds the phone's defaults. A file that stays
// busy (another process holds a lease on it) holds what was last read from it or written to
// it in this run, and is never written over.
class SystemSettingsChoices
{
public:
    struct Values
    {
        // A language tag ("de-DE") ahead of the system's languages; none follows them.
        std::optional<QString> preferredLanguage;
        bool cameraAllowed = true;
        // The file stayed busy: these are the values last read or written in this run (the
        // phone's defaults before any), not what the file holds now.
        bool busy = false;

        friend bool operator==(const Values &, const Values &) = default;
    };

    // <data folder>/System/AppSettings.json
    static QString filePath();
    // Reads the file now, waiting for a busy one as the calling thread may (BusyFiles: the
    // GUI thread only while the app launches); safe on any thread.
    static Values read();
    // Writes the file whole, durably: call it on a worker. A failure leaves what the
    // file held before. Values changed from busy ones fail: the file may hold others.
    static Outcome write(const Values &values);
};
