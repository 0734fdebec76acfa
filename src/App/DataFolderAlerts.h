#pragma once

#include <QString>
#include <functional>

class AlertController;

// The app's own alerts about its data folder: under the app's name, in the interface's
// language, with one OK that runs `ok`. Names and paths read left to right inside any
// sentence. Made once the interface is installed: a name is measured in its fonts.
class DataFolderAlerts
{
public:
    // Vesk is already open in another window; or, when `machine` is not empty, on that
    // computer.
    static AlertController *alreadyOpen(const QString &machine, std::function<void()> ok);
    // The folder cannot be used, for the system's reason `problem`.
    static AlertController *unusable(const QString &folder, const QString &problem, std::function<void()> ok);
    // What another program is using, so that the folder cannot be used for now.
    enum class Busy
    {
        lockFile,    // the folder's lock file
        storedValues // files of the values the app reads as it starts
    };
    // The folder cannot be used because another program is using its lock file or the app's
    // files: try again in a moment.
    static AlertController *busy(const QString &folder, Busy what, std::function<void()> ok);
    // The app's lock file in the folder was removed and could not be taken again.
    static AlertController *lockLost(const QString &folder, std::function<void()> ok);
};
