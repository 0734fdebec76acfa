#pragma once

#include "StorageSaveError.h"
#include "StoredRequestModelProtocol.h"

#include <QUrl>

// The stored copy of an image-to-image request. It names its reference picture, a
// file in the Inputs folder of the documents, and owns the operations on that file.
struct StoredImageRequestModel : RequestFields
{
    // The file that the photo picker writes for the picture being picked.
    static inline const QString temporaryImageName = QStringLiteral("tempReferenceImage.jpg");

    QString imageName;                    // the picture's file name inside Inputs/: "<UUID>.jpg" once stored
    std::optional<QString> initImageMode; // set by nothing; kept as found
    std::optional<double> imageStrength;

    // The picture's file; empty when imageName is not a plain file name.
    QUrl inputImageURL() const;
    // Gives the record a copy of its picture of its own, named after a new UUID, written to
    // the end and synced to the disk; the source stays. On failure imageName is unchanged.
    std::optional<StorageSaveError> copyInputImage();
    // Removes the picture's file; a missing file is fine.
    void deleteInputImage() const;

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<StoredImageRequestModel> fromJson(const QJsonValue &value);

    friend bool operator==(const StoredImageRequestModel &, const StoredImageRequestModel &) = default;
};

template <>
struct isStoredRequestModel<StoredImageRequestModel> : std::true_type
{};
static_assert(StoredRequestModelProtocol<StoredImageRequestModel>);
