/*
 * Handles an image-to-image request's input picture and its JSON form. inputImageURL maps the
 * stored image name to a file in the inputs folder. copyInputImage gives the request a copy of its
 * own under a fresh UUID name, and deleteInputImage removes the named file. toJson and fromJson
 * add the image fields to the shared request fields.
 */
#include "StoredImageRequestModel.h"

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JsonForm.h"

#include <QDir>
#include <QFile>

QUrl StoredImageRequestModel::inputImageURL() const
{
    // A name that is not a plain file name gives an empty URL, which copyInputImage and
    // deleteInputImage read as no file.
    if (!FileManager::isPlainFileName(imageName)) {
        return {};
    }
    return QUrl::fromLocalFile(QDir(FileManager::inputsDirectory()).filePath(imageName));
}

std::optional<StorageSaveError> StoredImageRequestModel::copyInputImage()
{
    const QString source = inputImageURL().toLocalFile();
    if (source.isEmpty() || !QFile::exists(source)) {
        return StorageSaveError::savingError;
    }
    const QString copyName = JsonForm::fromUuid(QUuid::createUuid()) + QStringLiteral(".jpg");
    if (!QFile::copy(source, QDir(FileManager::inputsDirectory()).filePath(copyName))) {
        return StorageSaveError::savingError;
    }
    // The name changes only after the copy succeeds, so a failed copy leaves the request naming
    // the original picture.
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

QJsonObject StoredImageRequestModel::toJson() const
{
    QJsonObject json;
    RequestFields::write(*this, json, KeyStyle::fieldName);
    json.insert(QStringLiteral("imageName"), imageName);
    RequestFields::insertIfPresent(json, QStringLiteral("initImageMode"), initImageMode);
    RequestFields::insertIfPresent(json, QStringLiteral("imageStrength"), imageStrength);
    return json;
}

std::optional<StoredImageRequestModel> StoredImageRequestModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredImageRequestModel request;
    RequestFields::read(reader, request, KeyStyle::fieldName);
    request.imageName = reader.string(QStringLiteral("imageName"));
    request.initImageMode = reader.optionalString(QStringLiteral("initImageMode"));
    request.imageStrength = reader.optionalNumber(QStringLiteral("imageStrength"));
    return reader.ok() ? std::optional<StoredImageRequestModel>(request) : std::nullopt;
}
