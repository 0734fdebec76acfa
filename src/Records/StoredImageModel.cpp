#include "StoredImageModel.h"

#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/StrictBase64.h"
#include "Size.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QImageReader>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Twice the longest side of any canvas a request asks for: a reply picture beyond it on
// either side is no answer to the app's request, and could never be shown.
qint64 longestPictureSide()
{
    qint64 longest = 0;
    for (const Size size : Size::allCases()) {
        longest = std::max({longest, size.width(), size.height()});
    }
    return 2 * longest;
}

// The backend makes JPEG and PNG pictures. Any other format is no answer to the app's
// request, and some would be a danger to show or pass on (an SVG draws the local files it
// names), so only these two are read, by the bytes they start with.
const char *pictureFormat(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xd8\xff")) {
        return "jpeg";
    }
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return "png";
    }
    return nullptr;
}

// The picture's size is found in its header; the whole picture is not decoded, which would
// cost more than storing it.
bool isPicture(const QByteArray &bytes)
{
    const char *format = pictureFormat(bytes);
    if (!format) {
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    static const qint64 longestSide = longestPictureSide();
    const QSize size = reader.canRead() ? reader.size() : QSize();
    return size.isValid() && size.width() <= longestSide && size.height() <= longestSide;
}

} // namespace

Produced<StoredImageModel, StorageSaveError> StoredImageModel::save(const ImageResponseModel &artifact)
{
    const auto bytes = StrictBase64::decode(artifact.base64);
    if (!bytes) {
        return StorageSaveError::invalidBase64;
    }
    if (!isPicture(*bytes)) {
        return StorageSaveError::notAPicture;
    }
    const QString folder = FileManager::resultsDirectory();
    const QUuid id = QUuid::createUuid();
    const QString name = FileManager::pictureName(id);
    Outcome written = Outcome::unless(FileManager::createDirectoryIfNeeded(folder));
    if (written) {
        written = DurableFile::write(QDir(folder).filePath(name), *bytes);
    }
    if (!written) {
        qWarning().noquote() << "cannot store a generated picture -" << written.problem();
        return StorageSaveError::savingError;
    }
    return StoredImageModel{id, name, artifact.seed, artifact.finishReason};
}

QUrl StoredImageModel::fileURL() const
{
    if (!FileManager::isPlainFileName(imageName)) {
        return {};
    }
    return QUrl::fromLocalFile(QDir(FileManager::resultsDirectory()).filePath(imageName));
}

void StoredImageModel::write(JsonWriter &json) const
{
    json.beginObject();
    json.member("id"_L1, id);
    json.member("imageName"_L1, imageName);
    json.member("seed"_L1, seed);
    json.member("finishReason"_L1, ImageResponseModel::rawValue(finishReason));
    json.endObject();
}

std::optional<StoredImageModel> StoredImageModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredImageModel model;
    model.id = reader.uuid("id"_L1);
    model.imageName = reader.string("imageName"_L1);
    // The app names each picture after its id. Any other name is damage (one flipped bit
    // suffices): read as it stands, the record would name no file, and the launch sweep
    // would take the picture for one that nothing names.
    if (model.imageName.compare(FileManager::pictureName(model.id), Qt::CaseInsensitive) != 0) {
        reader.fail();
    }
    model.seed = reader.integer("seed"_L1);
    const auto reason = ImageResponseModel::finishReasonFromRawValue(reader.string("finishReason"_L1));
    if (!reason) {
        reader.fail();
    }
    model.finishReason = reason.value_or(ImageResponseModel::FinishReason::success);
    return reader.ok() ? std::optional<StoredImageModel>(model) : std::nullopt;
}
