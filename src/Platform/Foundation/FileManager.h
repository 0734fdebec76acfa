#pragma once

#include <QString>
#include <QUuid>
#include <optional>

// The app's documents folder and the few file operations the storage needs.
class FileManager
{
public:
    // <data folder>/Documents; it may not exist yet.
    static QString documentsDirectory();
    static QString resultsDirectory(); // generated pictures
    static QString inputsDirectory();  // reference pictures

    // Creates the folder with its parents unless something (a folder or a file) already
    // stands at the path. Returns an error text when the folder had to be made and could not be.
    static std::optional<QString> createDirectoryIfNeeded(const QString &path);

    // Whether a name from stored data may be used as a file name inside one folder:
    // not empty, no path separators, not "." or "..". Any other name is treated as a
    // missing file, so stored data can never reach outside the folder.
    static bool isPlainFileName(const QString &name);
    // The name the app gives a picture it keeps: the UUID's text in upper case and ".jpg".
    static QString pictureName(const QUuid &id);
    // Whether a name is one that pictureName gives, in either letter case.
    static bool isPictureName(const QString &name);
};
