/*
 * Saves a picture as a JPEG file in a per-app subfolder of the given root, with the file work done
 * on a worker and the result reported through the completion on `context`'s thread. The
 * constructor fixes the folder once. saveImage names the file from the clock, then the worker
 * makes the folder, claims an unused path and writes the picture there. A null image is reported
 * through a queued call, so the caller hears back after saveImage has returned, as it does for a
 * real save.
 */
#include "PicturesFolderPhotoLibrary.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunOnWorker.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

PicturesFolderPhotoLibrary::PicturesFolderPhotoLibrary(const QString &root)
    : m_folder(QDir(root).filePath(QCoreApplication::applicationName()))
{}

void PicturesFolderPhotoLibrary::saveImage(const QImage &image, QObject *context, Completion completion)
{
    if (image.isNull()) {
        // Answered later all the same, as a save is.
        QMetaObject::invokeMethod(
            context, [completion] { completion(SaveError::noPicture); }, Qt::QueuedConnection);
        return;
    }
    // The name is taken from the clock on the calling thread, so it is the moment saveImage was
    // called, not the moment the worker gets to run.
    const QString baseName = PictureFiles::baseName(Clock::shared().now());
    runOnWorker(
        blockingPool(), context,
        [image, folder = m_folder, baseName] {
            if (!QDir().mkpath(folder)) {
                return false;
            }
            // No path means no free file name could be claimed under baseName in the folder, and
            // the save fails.
            const std::optional<QString> path = PictureFiles::claimUnusedFile(folder, baseName, u"jpg"_s);
            if (!path) {
                return false;
            }
            if (!PictureFiles::write(image, *path)) {
                // The failed write would otherwise leave a broken file under the claimed name.
                QFile::remove(*path);
                return false;
            }
            return true;
        },
        [completion](bool saved) {
            // Every false from the worker becomes writeFailed: a folder that cannot be made, no
            // free name and a failed write are not told apart.
            completion(saved ? std::nullopt : std::optional(SaveError::writeFailed));
        });
}
