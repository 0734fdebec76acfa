#include "CollectionScenes.h"

#include "App/HomeTabBarController.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "ScenePage.h"
#include "Scenes/MyCollection/MyCollectionViewCell.h"
#include "Scenes/MyCollection/MyCollectionViewController.h"

#include <QCoreApplication>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

struct Artwork
{
    QString prompt;
    QString style;
    int width;
    int height;
};

const QList<Artwork> &artworks()
{
    static const QList<Artwork> list{
        {u"A lighthouse on a basalt cliff at dusk, storm clouds rolling in"_s, u"cinematic"_s, 768, 1344},
        {u"A fox curled up in fresh snow"_s, u"photographic"_s, 1024, 1024},
        {u"Paper cranes over a quiet harbour"_s, u"origami"_s, 1344, 768},
        {u"Neon noodle bar on a rainy night"_s, u"neon-punk"_s, 896, 1152},
        {u"An old map of islands that never were"_s, u"analog-film"_s, 1216, 832},
        {u"A robot tending a rooftop garden"_s, u"digital-art"_s, 832, 1216},
        {u"Sunflowers in a glass jar, morning light"_s, u"enhance"_s, 1152, 896},
        {u"The same fox as a comic hero"_s, u"comic-book"_s, 768, 1344},
    };
    return list;
}

// Stores `count` artworks in place of any stored before (one run pictures every device
// in the same data folder), newest first, each with its picture painted at half its
// canvas's size; every fourth one is an image-to-image artwork. The artwork at
// `withoutPicture` has lost its picture file. Given `prompts` stand in for the list's own.
void storeArtworks(int count, int withoutPicture = -1, const QStringList &prompts = {})
{
    GlobalVarManager::textToImageArtModels.setWrappedValue({});
    GlobalVarManager::imageToImageArtModels.setWrappedValue({});
    const QDateTime newest(QDate(2026, 3, 14), QTime(18, 0), Qt::UTC);
    for (int index = 0; index < count; ++index) {
        Artwork art = artworks().at(index % artworks().size());
        if (!prompts.isEmpty()) {
            art.prompt = prompts.at(index % prompts.size());
        }
        const QString picture =
            index == withoutPicture
                ? u"lost.jpg"_s
                : paintPicture(FileManager::resultsDirectory(), art.prompt + QString::number(index),
                               art.style, art.width / 2, art.height / 2);
        const StoredResponseModel result{
            newest.addSecs(-600 * index),
            {{QUuid::createUuid(), picture, 5, ImageResponseModel::FinishReason::success}},
            std::nullopt};
        const auto fill = [&](auto request) {
            request.textPrompts = {Prompt{art.prompt, 1.0}};
            request.stylePreset = art.style;
            request.width = art.width;
            request.height = art.height;
            return request;
        };
        if (index % 4 == 3) {
            StoredImageRequestModel request = fill(StoredImageRequestModel());
            request.imageName = u"input.jpg"_s;
            request.imageStrength = 0.35;
            GlobalVarManager::insert(ImageToImageUserArtModel{QUuid::createUuid(), request, result});
        } else {
            GlobalVarManager::insert(
                TextToImageUserArtModel{QUuid::createUuid(), fill(StoredTextRequestModel()), result});
        }
    }
    // An artwork is read only once it is stored: the tab shown next finds them all.
    Defaults::standard().synchronize();
}

// The tab shown, once its list and its pictures have been read.
MyCollectionViewController *showCollection(Window &window)
{
    HomeTabBarController *home = showHome(window, 2);
    auto *navigation = qobject_cast<NavigationController *>(home->viewControllers().value(2));
    auto *screen = qobject_cast<MyCollectionViewController *>(navigation->topViewController());
    // Each read that ends may start the next: wait until none is left. The list is read on
    // the blocking pool, the pictures on the worker pool.
    for (int round = 0; round < 20; ++round) {
        waitForWorkers();
        QCoreApplication::processEvents();
    }
    return screen;
}

MyCollectionViewCell *firstCell(MyCollectionViewController *screen)
{
    return qobject_cast<MyCollectionViewCell *>(screen->myCollectionView()->cellForItem({0, 0}));
}

} // namespace

QList<ScreenshotScene> collectionScenes()
{
    return {
        {u"collection-empty"_s,
         [](Window &window) {
             storeArtworks(0);
             showCollection(window);
         }},
        {u"collection-few"_s,
         [](Window &window) {
             storeArtworks(5);
             showCollection(window);
         }},
        {u"collection-full"_s,
         [](Window &window) {
             storeArtworks(40, 3);
             showCollection(window);
         }},
        {u"collection-arabic-titles"_s,
         [](Window &window) {
             // Prompts typed in Arabic: their letters stand taller than a Latin line.
             storeArtworks(4, -1,
                           {u"\u0645\u0646\u0627\u0631\u0629 \u0639\u0644\u0649 \u062C\u0631\u0641 "
                            u"\u0639\u0646\u062F \u0627\u0644\u063A\u0631\u0648\u0628"_s,
                            u"\u062B\u0639\u0644\u0628 \u0641\u064A \u0627\u0644\u062B\u0644\u062C"_s});
             showCollection(window);
         }},
        {u"collection-scanned-prompts"_s,
         [](Window &window) {
             // Prompts read from a picture of text keep the picture's line breaks.
             storeArtworks(4, -1,
                           {u"A lighthouse on a cliff\nstorm clouds rolling in"_s,
                            u"\u062B\u0639\u0644\u0628 \u0641\u064A\n\u0627\u0644\u062B\u0644\u062C"_s});
             showCollection(window);
         }},
        {u"collection-more"_s,
         [](Window &window) {
             storeArtworks(5);
             MyCollectionViewController *screen = showCollection(window);
             screen->moreTapped(firstCell(screen));
         }},
        {u"collection-delete"_s,
         [](Window &window) {
             storeArtworks(5);
             MyCollectionViewController *screen = showCollection(window);
             screen->confirmDelete(screen->storedArtModels().at(0));
         }},
    };
}
