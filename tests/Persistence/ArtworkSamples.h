/*
 * Builds sample artworks, results and prompt presets shaped as the generation flow makes them, for
 * persistence tests. Each call creates fresh UUIDs, so two samples never share an id. Each
 * picture's file name comes from FileManager::pictureName of its own id, and every result carries
 * the same fixed creation moment in UTC.
 */
#pragma once

#include "Persistence/ImageToImageUserArtModel.h"
#include "Persistence/PromptPreset.h"
#include "Persistence/TextToImageUserArtModel.h"
#include "Platform/Foundation/FileManager.h"

// Artworks and presets as the generation flow makes them, for tests that need some.
namespace ArtworkSamples {

// The seed defaults to 7; the finish reason is always success.
inline StoredImageModel picture(qint64 seed = 7)
{
    const QUuid id = QUuid::createUuid();
    return StoredImageModel{id, FileManager::pictureName(id), seed,
                            ImageResponseModel::FinishReason::success};
}

// The default gives one new picture; passing {} gives a record that names no result files.
inline StoredResponseModel result(QList<StoredImageModel> pictures = {picture()})
{
    return StoredResponseModel{QDateTime(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC),
                               std::move(pictures), std::nullopt};
}

inline TextToImageUserArtModel textArtwork(const QString &prompt = QStringLiteral("a cat"),
                                           QList<StoredImageModel> pictures = {picture()})
{
    StoredTextRequestModel request;
    request.textPrompts = {Prompt{prompt, 1.0}};
    request.height = 1024;
    request.width = 1024;
    request.samples = 1;
    return TextToImageUserArtModel{QUuid::createUuid(), request, result(std::move(pictures))};
}

// A default argument is evaluated at every call, so each image artwork gets its own input name
// unless one is passed in; passing the same name lets many artworks share one input file.
inline ImageToImageUserArtModel
imageArtwork(const QString &inputName = FileManager::pictureName(QUuid::createUuid()),
             QList<StoredImageModel> pictures = {picture()})
{
    StoredImageRequestModel request;
    request.textPrompts = {Prompt{QStringLiteral("the same in winter"), 1.0}};
    request.imageName = inputName;
    request.imageStrength = 0.35;
    request.height = 896;
    request.width = 1152;
    request.samples = 1;
    return ImageToImageUserArtModel{QUuid::createUuid(), request, result(std::move(pictures))};
}

// Only the id is generated; the name and prompts are taken as given.
inline PromptPreset preset(const QString &name, QStringList prompts)
{
    return PromptPreset{QUuid::createUuid(), name, std::move(prompts)};
}

} // namespace ArtworkSamples
