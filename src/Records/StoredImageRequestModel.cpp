/*
 * Manages the reference picture file that an image-to-image request names in Inputs/, and writes
 * or reads the record with field-name keys. Every file step goes through inputImageURL, so a name
 * that isPlainFileName rejects leads to no copy or removal at all.
 */
#include "StoredImageRequestModel.h"

#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

QUrl StoredImageRequestModel::inputImageURL() const
{
    if (!FileManager::isPlainFileName(imageName)) {
        return {};
    }
    return QUrl::fromLocalFile(QDir(FileManager::inputsDirectory()).filePath(imageName));
}

std::optional<StorageSaveError> StoredImageRequestModel::copyInputImage()
{
    const QString source = inputImageURL().toLocalFile();
    // An empty path means the name was rejected; a missing file fails too, and both report
    // savingError without touching imageName.
    if (source.isEmpty() || !QFile::exists(source)) {
        return StorageSaveError::savingError;
    }
    const QString copyName = FileManager::pictureName(QUuid::createUuid());
    if (const Outcome copied =
            DurableFile::copy(source, QDir(FileManager::inputsDirectory()).filePath(copyName));
        !copied) {
        qWarning().noquote() << "cannot copy the reference picture for an artwork -" << copied.problem();
        return StorageSaveError::savingError;
    }
    // The name switches only after the copy succeeded, so on failure the record still points at
    // its original picture.
    imageName = copyName;
    return std::nullopt;
}

void StoredImageRequestModel::deleteInputImage() const
{
    const QString path = inputImageURL().toLocalFile();
    if (!path.isEmpty()) {
        QFile::remove(path);
    }
}

void StoredImageRequestModel::write(JsonWriter &json) const
{
    json.beginObject();
    writeFields(json, KeyStyle::fieldName);
    json.member("imageName"_L1, imageName);
    // imageName and initImageMode exist only in the stored form; imageStrength uses the shared key
    // so its name matches the field of the sent request.
    json.member("initImageMode"_L1, initImageMode);
    json.member(imageStrengthKey.in(KeyStyle::fieldName), imageStrength);
    json.endObject();
}

std::optional<StoredImageRequestModel> StoredImageRequestModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredImageRequestModel request;
    request.readFields(reader, KeyStyle::fieldName);
    request.imageName = reader.string("imageName"_L1);
    request.initImageMode = reader.optionalString("initImageMode"_L1);
    request.imageStrength = reader.optionalNumber(imageStrengthKey.in(KeyStyle::fieldName));
    return reader.ok() ? std::optional<StoredImageRequestModel>(request) : std::nullopt;
}
