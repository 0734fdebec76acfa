#include "GlobalVarManager.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace {

template <typename Art>
void removeFromSet(const Storage<ArtModelSet<Art>> &storage, const Art &artModel)
{
    ArtModelSet<Art> set = storage.wrappedValue();
    set.remove(artModel);
    storage.setWrappedValue(set);
    NotificationCenter::defaultCenter().post(NotificationCenter::storageUpdated);
}

} // namespace

void GlobalVarManager::recordLaunch()
{
    if (!deviceID.wrappedValue()) {
        deviceID.setWrappedValue(JsonForm::fromUuid(QUuid::createUuid()));
    }
    if (!installDate.wrappedValue()) {
        installDate.setWrappedValue(Clock::shared().now());
    }
    sessionCount.setWrappedValue(sessionCount.wrappedValue() + 1);
}

void GlobalVarManager::remove(const TextToImageUserArtModel &artModel)
{
    artModel.result.deleteImageFiles();
    removeFromSet(textToImageArtModels, artModel);
}

void GlobalVarManager::remove(const ImageToImageUserArtModel &artModel)
{
    artModel.request.deleteInputImage();
    artModel.result.deleteImageFiles();
    removeFromSet(imageToImageArtModels, artModel);
}
