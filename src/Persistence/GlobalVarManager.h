#pragma once

#include "ArtModelSet.h"
#include "ImageToImageUserArtModel.h"
#include "PromptPreset.h"
#include "Storage.h"
#include "TextToImageUserArtModel.h"

#include <QDateTime>

// The persisted values that several screens share, each read from and written to the
// defaults whole, and the bookkeeping around them.
class GlobalVarManager
{
public:
    // Launches of the app.
    static inline const Storage<qint64> sessionCount{QStringLiteral("sessionCount"), 0};
    // The device identifier: an upper-case UUID text made at the first launch.
    static inline const Storage<std::optional<QString>> deviceID{QStringLiteral("deviceID"), std::nullopt};
    static inline const Storage<std::optional<QDateTime>> installDate{QStringLiteral("installDate"),
                                                                      std::nullopt};
    static inline const Storage<ArtModelSet<TextToImageUserArtModel>> textToImageArtModels{
        QStringLiteral("textToImageArtModels"), {}};
    static inline const Storage<ArtModelSet<ImageToImageUserArtModel>> imageToImageArtModels{
        QStringLiteral("imageToImageArtModels"), {}};
    // Successful generations in the current one-day window, which opens at lastRequestDate.
    static inline const Storage<qint64> dailyRequestCount{QStringLiteral("dailyRequestCount"), 0};
    static inline const Storage<std::optional<QDateTime>> lastRequestDate{QStringLiteral("lastRequestDate"),
                                                                          std::nullopt};
    // Results shown as new on the result page.
    static inline const Storage<qint64> successfulAnswerCount{QStringLiteral("successfulAnswerCount"), 0};
    // The saved prompt presets, newest first.
    static inline const Storage<QList<PromptPreset>> promptPresets{QStringLiteral("promptPresets"), {}};

    // Once per launch: makes the device identifier and the install date the first time,
    // and counts the launch.
    static void recordLaunch();

    // Deletes the artwork's files (for image-to-image its reference picture first, then the
    // result pictures), removes it from its stored set and posts "StorageUpdated". The files
    // deleted are those the given artwork names, whatever the stored member holds.
    static void remove(const TextToImageUserArtModel &artModel);
    static void remove(const ImageToImageUserArtModel &artModel);
    // Adds the artwork to its stored set (unless one of its identifier is there) and
    // posts "StorageUpdated".
    static void insert(const TextToImageUserArtModel &artModel);
    static void insert(const ImageToImageUserArtModel &artModel);
};
