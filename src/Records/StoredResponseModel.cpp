/*
 * Turns a backend reply into a stored result by saving each picture to a file of its own, and
 * writes or reads that result with its date as seconds since the reference date. deleteImageFiles
 * removes the files the artifacts name, skipping any whose name fileURL rejects.
 */
#include "StoredResponseModel.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/JsonReader.h"

#include <QFile>
#include <QJsonArray>

using namespace Qt::StringLiterals;

StoredResponseModel StoredResponseModel::fromReply(const QList<ImageResponseModel> &artifacts,
                                                   const std::optional<QString> &translatedPrompt)
{
    StoredResponseModel result;
    for (const ImageResponseModel &artifact : artifacts) {
        // Each save decodes a picture and writes a file, so fromReply blocks for the whole list; a
        // failed picture is simply skipped and its error dropped here.
        const Produced<StoredImageModel, StorageSaveError> saved = StoredImageModel::save(artifact);
        if (saved) {
            result.artifacts.append(saved.value());
        }
    }
    result.translatedPrompt = translatedPrompt;
    result.date = Clock::shared().now();
    return result;
}

void StoredResponseModel::deleteImageFiles() const
{
    for (const StoredImageModel &picture : artifacts) {
        const QString path = picture.fileURL().toLocalFile();
        if (!path.isEmpty()) {
            QFile::remove(path);
        }
    }
}

void StoredResponseModel::write(JsonWriter &json) const
{
    json.beginObject();
    json.member("date"_L1, JsonForm::secondsSinceReferenceDate(date));
    json.key("artifacts"_L1);
    json.beginArray();
    // Each picture writes its own object, so the stored array keeps the artifacts' order.
    for (const StoredImageModel &picture : artifacts) {
        picture.write(json);
    }
    json.endArray();
    json.member("translatedPrompt"_L1, translatedPrompt);
    json.endObject();
}

std::optional<StoredResponseModel> StoredResponseModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredResponseModel result;
    result.date = reader.date("date"_L1);
    result.artifacts = reader.list("artifacts"_L1, &StoredImageModel::fromJson);
    result.translatedPrompt = reader.optionalString("translatedPrompt"_L1);
    return reader.ok() ? std::optional<StoredResponseModel>(result) : std::nullopt;
}
