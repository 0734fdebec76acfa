#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

// Picture files as the photo services read and write them. Reading and writing touch
// the disk and decode or encode: call them on a worker thread.
class PictureFiles
{
public:
    // The user's Pictures folder, whether or not it exists yet.
    static QString picturesFolder();
    // Where a file chooser opens: the Pictures folder, or the home folder without one.
    static QString browsingFolder();

    // "<app name> 2026-03-14 09.30.00", the name a picture saved at `moment` is given.
    static QString baseName(const QDateTime &moment);

    // The picture drawn upright (the file's EXIF orientation applied); a null image
    // when the file cannot be read as a picture. Only a regular file is read: anything
    // else under the name (a FIFO, a folder, a device) reads as no picture, at once.
    static QImage readUpright(const QString &path);

    // Makes an empty "<baseName>.<suffix>" in `folder`, or "<baseName> 2.<suffix>", "… 3", …
    // when that is taken, and returns its path. Making the file claims the name, so two
    // saves at the same moment never get the same one. nullopt when nothing can be made.
    static std::optional<QString> claimUnusedFile(const QString &folder, const QString &baseName,
                                                  const QString &suffix);

    // Writes the picture whole or not at all: PNG for a ".png" name, else JPEG at full
    // quality. False when the picture is null or the file cannot be written.
    static bool write(const QImage &image, const QString &path);
};
