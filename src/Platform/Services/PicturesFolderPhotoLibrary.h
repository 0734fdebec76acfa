#pragma once

#include "PhotoLibrary.h"
#include "PictureFiles.h"

// Saves pictures as JPEG files in the app's own folder in the user's Pictures folder,
// each under the moment it was saved: "<Pictures>/Vesk/Vesk 2026-03-14 09.30.00.jpg".
class PicturesFolderPhotoLibrary : public PhotoLibrary
{
public:
    // Tests give another root than the user's Pictures folder.
    explicit PicturesFolderPhotoLibrary(const QString &root = PictureFiles::picturesFolder());

    void saveImage(const QImage &image, QObject *context, Completion completion) override;

    // <root>/<app name>, made on the first save.
    QString folder() const { return m_folder; }

private:
    QString m_folder;
};
