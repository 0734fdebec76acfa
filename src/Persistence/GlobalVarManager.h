#pragma once

#include "ArtModelSet.h"
#include "ImageToImageUserArtModel.h"
#include "PromptPreset.h"
#include "Storage.h"
#include "TextToImageUserArtModel.h"

#include <QDateTime>

// The persisted values that several screens share, each kept whole in the defaults (and
// in memory once read), and the bookkeeping around them.
class GlobalVarManager
{
public:
    // Launches of the app.
    static inline const Storage<qint64> sessionCount{QStringLiteral("sessionCount"), 0};
    // The device identifier: an upper-case UUID text made at the first launch.
    static inline const Storage<std::optional<QString>> deviceID{QStringLiteral("deviceID"), std::nullopt};
    static inline const Storage<std::optional<QDateTime>> installDate{QStringLiteral("installDate"),
                                                                      std::nullopt};
    // The artwork sets, read apart from the small values: on a worker, once, by one read that
    // every user of a set waits for.
    static inline const Storage<ArtModelSet<TextToImageUserArtModel>> textToImageArtModels{
        QStringLiteral("textToImageArtModels"), {}, StorageReading::apart};
    static inline const Storage<ArtModelSet<ImageToImageUserArtModel>> imageToImageArtModels{
        QStringLiteral("imageToImageArtModels"), {}, StorageReading::apart};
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
    // Reads the artwork sets into memory: at launch, on a worker, so that the screens find
    // them there and the GUI thread never decodes a whole set. Blocks while a set's file is
    // busy, as a worker waits.
    static void preloadArtworkSets();

    // Removes the artwork from its stored set and, once the set without it is on the disk
    // (readers see it gone from then on), deletes the files the given artwork names (whatever
    // the stored member holds): for image-to-image its reference picture first, then the
    // result pictures. So a crash never leaves a record that names missing files, only files
    // that no record names, which the launch sweep removes. The future tells whether the set
    // was stored; when it was not, the artwork stays, with its files.
    static QFuture<Outcome> remove(const TextToImageUserArtModel &artModel);
    static QFuture<Outcome> remove(const ImageToImageUserArtModel &artModel);
    // Adds the artwork to its stored set (unless one of its identifier is there). The future
    // tells whether the set with it reached the disk; until then readers do not see it.
    // Not announced: whoever stores a new artwork posts "StorageUpdated" on the GUI thread,
    // as the generation road does together with the artwork's result. (A removal announces
    // itself, posted before its future finishes.)
    static QFuture<Outcome> insert(const TextToImageUserArtModel &artModel);
    static QFuture<Outcome> insert(const ImageToImageUserArtModel &artModel);
};
