#include "ReferenceImageFile.h"

#include "Platform/Foundation/FileManager.h"
#include "Records/StoredImageRequestModel.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>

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
    // A failure here shows in the write below.
    FileManager::createDirectoryIfNeeded(FileManager::inputsDirectory());
    QSaveFile file(url().toLocalFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        return Outcome::writeFailed;
    }
    return Outcome::written;
}
