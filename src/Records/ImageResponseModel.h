#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// One generated picture of a backend reply.
struct ImageResponseModel
{
    enum class FinishReason
    {
        success,
        error,
        contentFiltered
    };

    QString base64; // the picture's bytes; decoded only when the picture is stored
    qint64 seed = 0;
    FinishReason finishReason = FinishReason::success;

    // "SUCCESS", "ERROR", "CONTENT_FILTERED"; other texts (any other case too) name no reason.
    static QString rawValue(FinishReason reason);
    static std::optional<FinishReason> finishReasonFromRawValue(const QString &rawValue);

    static std::optional<ImageResponseModel> fromJson(const QJsonValue &value);

    friend bool operator==(const ImageResponseModel &, const ImageResponseModel &) = default;
};
