#include "GlobalVarManager.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"

namespace {

// Reads the stored set, changes it, writes it back whole and tells the app.
template <typename Art, typename Change>
void updateSet(const Storage<ArtModelSet<Art>> &storage, Change change)
{
    ArtModelSet<Art> set = storage.wrappedValue();
    change(set);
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
    updateSet(textToImageArtModels, [&](ArtModelSet<TextToImageUserArtModel> &set) { set.remove(artModel); });
}

void GlobalVarManager::insert(const TextToImageUserArtModel &artModel)
{
    updateSet(textToImageArtModels, [&](ArtModelSet<TextToImageUserArtModel> &set) { set.insert(artModel); });
}

void GlobalVarManager::insert(const ImageToImageUserArtModel &artModel)
{
    updateSet(imageToImageArtModels,
              [&](ArtModelSet<ImageToImageUserArtModel> &set) { set.insert(artModel); });
}

void GlobalVarManager::remove(const ImageToImageUserArtModel &artModel)
{
    artModel.request.deleteInputImage();
    artModel.result.deleteImageFiles();
    updateSet(imageToImageArtModels,
              [&](ArtModelSet<ImageToImageUserArtModel> &set) { set.remove(artModel); });
}
