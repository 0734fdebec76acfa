/*
 * Keeps the one reference picture file in the inputs folder: url names it, and write encodes a
 * picture to JPEG in memory, then hands the bytes to DurableFile.
 */
#include "ReferenceImageFile.h"

#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileManager.h"
#include "Records/StoredImageRequestModel.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>

QUrl ReferenceImageFile::url()
{
    return QUrl::fromLocalFile(
        QDir(FileManager::inputsDirectory()).filePath(StoredImageRequestModel::temporaryImageName));
}

ReferenceImageFile::Writing ReferenceImageFile::write(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    // Encoding happens in memory first, so a picture that gives no JPEG bytes never touches the
    // folder or the earlier file.
    if (image.isNull() || !image.save(&buffer, "JPEG", 100) || data.isEmpty()) {
        return Writing::encodingFailed;
    }
    Outcome written = Outcome::unless(FileManager::createDirectoryIfNeeded(FileManager::inputsDirectory()));
    if (written) {
        written = DurableFile::write(url().toLocalFile(), data);
    }
    if (!written) {
        qWarning().noquote() << "cannot keep the picked reference picture -" << written.problem();
        return Writing::writeFailed;
    }
    return Writing::written;
}
