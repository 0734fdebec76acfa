#include "StoredImageModel.h"

#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/StrictBase64.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

// The raster formats the app's picture reader decodes, each known by the bytes it starts
// with, so that the picture is decoded in that one format. Nothing else is kept: a format that
// draws other files (an SVG draws the local files it names) would be a danger to show or
// pass on.
const char *pictureFormat(QByteArrayView bytes)
{
    static const std::pair<QByteArrayView, const char *> starts[] = {
        {"\xff\xd8\xff", "jpeg"},
        {"\x89PNG\r\n\x1a\n", "png"},
        {"GIF87a", "gif"},
        {"GIF89a", "gif"},
        {"BM", "bmp"},
    };
    for (const auto &[start, format] : starts) {
        if (bytes.startsWith(start)) {
            return format;
        }
    }
    // A RIFF file names its kind after its own length.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WEBP") {
        return "webp";
    }
    return nullptr;
}

// The picture is decoded whole, once, in the one format its first bytes tell: a picture whose
// header reads but whose pixels do not (cut short, or of no size) would be stored, counted and
// shown blank. The decoder's own memory limit refuses a picture that would unpack into more
// than any picture may take, before it takes it. A JPEG cut short still decodes (its decoder
// fills in the rest) and is kept.
bool decodes(const QByteArray &bytes)
{
    const char *format = pictureFormat(bytes);
    if (!format) {
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return !reader.read().isNull();
}

} // namespace

Produced<StoredImageModel, StorageSaveError> StoredImageModel::save(const ImageResponseModel &artifact)
{
    const auto bytes = StrictBase64::decode(artifact.base64);
    if (!bytes) {
        return StorageSaveError::invalidBase64;
    }
    if (!decodes(*bytes)) {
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
    model.seed = reader.integer("seed"_L1);
    const auto reason = ImageResponseModel::finishReasonFromRawValue(reader.string("finishReason"_L1));
    if (!reason) {
        reader.fail();
    }
    model.finishReason = reason.value_or(ImageResponseModel::FinishReason::success);
    return reader.ok() ? std::optional<StoredImageModel>(model) : std::nullopt;
}
