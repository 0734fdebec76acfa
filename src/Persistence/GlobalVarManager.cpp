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

// Changes the stored set; once the change is stored, runs `then` on the defaults' writer
// and tells the app.
template <typename Art, typename Change>
QFuture<Outcome> updateSet(const Storage<ArtModelSet<Art>> &storage, Change change,
                           std::function<void()> then = {})
{
    return storage.change(std::move(change)).then(QtFuture::Launch::Sync, [then](const Outcome &stored) {
        if (stored) {
            if (then) {
                then();
            }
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
    return updateSet(textToImageArtModels,
                     [artModel](ArtModelSet<TextToImageUserArtModel> &set) { set.insert(artModel); });
}

QFuture<Outcome> GlobalVarManager::insert(const ImageToImageUserArtModel &artModel)
{
    return updateSet(imageToImageArtModels,
                     [artModel](ArtModelSet<ImageToImageUserArtModel> &set) { set.insert(artModel); });
}

QFuture<Outcome> GlobalVarManager::remove(const TextToImageUserArtModel &artModel)
{
    return updateSet(
        textToImageArtModels, [artModel](ArtModelSet<TextToImageUserArtModel> &set) { set.remove(artModel); },
        [artModel] { artModel.result.deleteImageFiles(); });
}

QFuture<Outcome> GlobalVarManager::remove(const ImageToImageUserArtModel &artModel)
{
    return updateSet(
        imageToImageArtModels,
        [artModel](ArtModelSet<ImageToImageUserArtModel> &set) { set.remove(artModel); },
        [artModel] {
            artModel.request.deleteInputImage();
            artModel.result.deleteImageFiles();
        });
}
