/*
 * Builds a generation result, stores it as JSON and removes its pictures. fromReply saves each
 * returned picture through StoredImageModel and stamps the result with the clock's current time.
 * deleteImageFiles removes the saved picture files, and toJson and fromJson carry the date, the
 * pictures and an optional translated prompt.
 */
#include "StoredResponseModel.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/JsonReader.h"

#include <QFile>
#include <QJsonArray>

StoredResponseModel StoredResponseModel::fromReply(const QList<ImageResponseModel> &artifacts,
                                                   const std::optional<QString> &translatedPrompt)
{
    StoredResponseModel result;
    for (const ImageResponseModel &artifact : artifacts) {
        const auto saved = StoredImageModel::save(artifact);
        // A picture whose save does not give a StoredImageModel is left out, so the result may
        // hold fewer pictures than the reply.
        if (const auto *picture = std::get_if<StoredImageModel>(&saved)) {
            result.artifacts.append(*picture);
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

QJsonObject StoredResponseModel::toJson() const
{
    QJsonArray pictures;
    for (const StoredImageModel &picture : artifacts) {
        pictures.append(picture.toJson());
    }
    QJsonObject json{{QStringLiteral("date"), JsonForm::fromDate(date)},
                     {QStringLiteral("artifacts"), pictures}};
    // The translated prompt key is written only when present, matching fromJson reading it as
    // optional.
    if (translatedPrompt) {
        json.insert(QStringLiteral("translatedPrompt"), *translatedPrompt);
    }
    return json;
}

std::optional<StoredResponseModel> StoredResponseModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredResponseModel result;
    result.date = reader.date(QStringLiteral("date"));
    result.artifacts = reader.list(QStringLiteral("artifacts"), &StoredImageModel::fromJson);
    result.translatedPrompt = reader.optionalString(QStringLiteral("translatedPrompt"));
    return reader.ok() ? std::optional<StoredResponseModel>(result) : std::nullopt;
}
