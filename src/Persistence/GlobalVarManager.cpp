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
// defaults' writer and tells the app. A removal that failed is logged: the artwork comes back
// at the next start, whether or not its screen tells the user.
template <typename Art>
QFuture<Outcome> removeFromSet(const Storage<ArtModelSet<Art>> &storage, const Art &artModel,
                               std::function<void()> deleteFiles)
{
    return storage.change([artModel](ArtModelSet<Art> &set) { set.remove(artModel); })
        .then(QtFuture::Launch::Sync,
              [id = artModel.id, deleteFiles = std::move(deleteFiles)](const Outcome &stored) {
                  if (!stored) {
                      qCWarning(storageLog).noquote() << "cannot remove the artwork" << id.toString()
                                                      << "- it stays -" << stored.problem();
                      return stored;
                  }
                  deleteFiles();
                  announceStorageUpdate();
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
    return removeFromSet(textToImageArtModels, artModel, [artModel] { artModel.result.deleteImageFiles(); });
}

QFuture<Outcome> GlobalVarManager::remove(const ImageToImageUserArtModel &artModel)
{
    return removeFromSet(imageToImageArtModels, artModel, [artModel] {
        artModel.request.deleteInputImage();
        artModel.result.deleteImageFiles();
    });
}
