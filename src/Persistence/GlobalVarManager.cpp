#include "GlobalVarManager.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QCoreApplication>

namespace {

// Tells the app on the GUI thread, whichever thread stored the change.
void announceStorageUpdate()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] { NotificationCenter::defaultCenter().post(NotificationCenter::storageUpdated); },
        Qt::QueuedConnection);
}

// Removes from the stored set; once the set without it is stored, runs `deleteFiles` on the
// defaults' writer and tells the app.
template <typename Art, typename Change>
QFuture<Outcome> removeFromSet(const Storage<ArtModelSet<Art>> &storage, Change change,
                               std::function<void()> deleteFiles)
{
    return storage.change(std::move(change))
        .then(QtFuture::Launch::Sync, [deleteFiles = std::move(deleteFiles)](const Outcome &stored) {
            if (stored) {
                deleteFiles();
                announceStorageUpdate();
            }
            return stored;
        });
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

void GlobalVarManager::preloadArtworkSets()
{
    textToImageArtModels.wrappedValue();
    imageToImageArtModels.wrappedValue();
}

QFuture<Outcome> GlobalVarManager::insert(const TextToImageUserArtModel &artModel)
{
    return textToImageArtModels.change(
        [artModel](ArtModelSet<TextToImageUserArtModel> &set) { set.insert(artModel); });
}

QFuture<Outcome> GlobalVarManager::insert(const ImageToImageUserArtModel &artModel)
{
    return imageToImageArtModels.change(
        [artModel](ArtModelSet<ImageToImageUserArtModel> &set) { set.insert(artModel); });
}

QFuture<Outcome> GlobalVarManager::remove(const TextToImageUserArtModel &artModel)
{
    return removeFromSet(
        textToImageArtModels, [artModel](ArtModelSet<TextToImageUserArtModel> &set) { set.remove(artModel); },
        [artModel] { artModel.result.deleteImageFiles(); });
}

QFuture<Outcome> GlobalVarManager::remove(const ImageToImageUserArtModel &artModel)
{
    return removeFromSet(
        imageToImageArtModels,
        [artModel](ArtModelSet<ImageToImageUserArtModel> &set) { set.remove(artModel); },
        [artModel] {
            artModel.request.deleteInputImage();
            artModel.result.deleteImageFiles();
        });
}
