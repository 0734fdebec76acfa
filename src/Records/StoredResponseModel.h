#pragma once

#include "Records/ImageToImageServiceResponse.h"
#include "Records/TextToImageServiceResponse.h"
#include "StoredImageModel.h"

#include <QDateTime>
#include <QList>

// The stored result of a request: when it was stored, its pictures (as files) and
// the prompt as the backend translated it.
struct StoredResponseModel
{
    QDateTime date;
    QList<StoredImageModel> artifacts;
    std::optional<QString> translatedPrompt;

    // Writes every picture of the reply to a file of its own. A picture whose text is no
    // base64, whose bytes do not decode to a picture or that cannot be written is left out,
    // and the others are kept, so the list may be shorter than the reply's, or empty. Dated
    // after the last picture was written.
    static StoredResponseModel fromReply(const QList<ImageResponseModel> &artifacts,
                                         const std::optional<QString> &translatedPrompt);
    static StoredResponseModel fromReply(const TextToImageServiceResponse &response)
    {
        return fromReply(response.artifacts, response.translatedPrompt);
    }
    static StoredResponseModel fromReply(const ImageToImageServiceResponse &response)
    {
        return fromReply(response.artifacts, response.translatedPrompt);
    }

    // Removes the pictures' files; missing files are fine.
    void deleteImageFiles() const;

    void write(JsonWriter &json) const;
    QJsonObject toJson() const { return JsonWriter::objectOf(*this); }
    static std::optional<StoredResponseModel> fromJson(const QJsonValue &value);

    friend bool operator==(const StoredResponseModel &, const StoredResponseModel &) = default;
};
