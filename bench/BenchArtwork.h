#pragma once

#include "Persistence/ImageToImageUserArtModel.h"
#include "Persistence/TextToImageUserArtModel.h"
#include "Platform/Foundation/FileManager.h"

#include <QDateTime>
#include <QUuid>
#include <type_traits>

// One stored artwork of a collection as a user builds one up: a prompt of ordinary length,
// the phone's story canvas, one picture; the index keeps the prompts and seeds apart.
template <typename Art>
Art benchArtwork(int index)
{
    typename Art::RequestType request;
    request.textPrompts = {Prompt{QStringLiteral("a quiet harbour at dawn, fishing boats, gulls over the "
                                                 "water, soft golden light, number %1")
                                      .arg(index),
                                  1.0}};
    request.width = 768;
    request.height = 1344;
    request.samples = 1;
    request.stylePreset = QStringLiteral("cinematic");
    if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
        request.imageName = FileManager::pictureName(QUuid::createUuid());
        request.imageStrength = 0.35;
    }
    const QUuid pictureId = QUuid::createUuid();
    StoredResponseModel result{QDateTime::currentDateTimeUtc(),
                               {StoredImageModel{pictureId, FileManager::pictureName(pictureId),
                                                 1234567 + index, ImageResponseModel::FinishReason::success}},
                               std::nullopt};
    return Art{QUuid::createUuid(), request, result};
}
