#pragma once

#include "Platform/Foundation/JsonWriter.h"
#include "Platform/Foundation/Produced.h"
#include "Records/ImageResponseModel.h"
#include "StorageSaveError.h"

#include <QJsonObject>
#include <QUrl>
#include <QUuid>

// One stored picture of a result: a file in the Results folder of the documents.
struct StoredImageModel
{
    QUuid id;
    QString imageName; // "<id>.jpg" for every picture the app writes; read as stored, whatever it holds
    qint64 seed = 0;
    ImageResponseModel::FinishReason finishReason = ImageResponseModel::FinishReason::success;

    // Writes the reply picture's bytes, as received, to Results/<new UUID>.jpg, to the end
    // and synced to the disk. Text that is no base64 gives invalidBase64; bytes that do not
    // decode to a picture of some size as the JPEG, PNG, WebP, GIF or BMP their first bytes
    // tell, within the decoder's memory limit for one picture, notAPicture; a folder or file
    // that cannot be written savingError. Decodes the picture: call it on a worker thread.
    static Produced<StoredImageModel, StorageSaveError> save(const ImageResponseModel &artifact);

    // The picture's file; empty when imageName is not a plain file name.
    QUrl fileURL() const;

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<StoredImageModel> fromJson(const QJsonValue &value);

    friend bool operator==(const StoredImageModel &, const StoredImageModel &) = default;
};
