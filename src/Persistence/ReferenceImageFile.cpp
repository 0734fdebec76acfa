#include "ReferenceImageFile.h"

#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileManager.h"
#include "Records/StoredImageRequestModel.h"

#include <QBuffer>
#include <QDir>

QUrl ReferenceImageFile::url()
{
    return QUrl::fromLocalFile(
        QDir(FileManager::inputsDirectory()).filePath(StoredImageRequestModel::temporaryImageName));
}

ReferenceImageFile::Outcome ReferenceImageFile::write(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    if (image.isNull() || !image.save(&buffer, "JPEG", 100) || data.isEmpty()) {
        return Outcome::encodingFailed;
    }
    if (!::Outcome::unless(FileManager::createDirectoryIfNeeded(FileManager::inputsDirectory())) ||
        !DurableFile::write(url().toLocalFile(), data)) {
        return Outcome::writeFailed;
    }
    return Outcome::written;
}
