#pragma once

#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/EmptyStateView.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/PhotoLibrary.h"
#include "Platform/Services/ShareSheet.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "ReaderGate.h"
#include "Scenes/MyCollection/MyCollectionViewCell.h"
#include "Scenes/MyCollection/MyCollectionViewController.h"
#include "fakes/FakePhotoLibrary.h"
#include "fakes/FakeShareSheet.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

// Stored artworks with picture files, and the collection screen over them with the photo
// library and the share sheet faked.
class CollectionFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        photoLibrary = FakePhotoLibrary::install();
        shareSheet = FakeShareSheet::install();
    }
    void TearDown() override
    {
        // The screen and its reads go before the services they use; reads held at the gate
        // go on to their end.
        gate.open();
        window.reset();
        waitForWorkers();
        PhotoLibrary::setShared(nullptr);
        ShareSheet::setShared(nullptr);
    }

    static QString text(const char *key) { return localizedString(QLatin1String(key)); }

    // Stores the artwork, unannounced: a screen opened next finds it in its first reading.
    template <typename Art>
    static void store(const Art &art)
    {
        EXPECT_TRUE(GlobalVarManager::insert(art).result());
    }
    // Stores the artwork and tells the app, as the generation road does with a new one.
    template <typename Art>
    static void storeNew(const Art &art)
    {
        store(art);
        NotificationCenter::defaultCenter().post(NotificationCenter::storageUpdated);
    }

    // A picture file under Results/ in one colour, named as the app names them whatever
    // its kind; its name.
    static QString writePicture(QColor colour, const char *format = "JPEG", QSize size = {64, 48})
    {
        QDir().mkpath(FileManager::resultsDirectory());
        const QString name =
            QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".jpg");
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        EXPECT_TRUE(picture.save(QDir(FileManager::resultsDirectory()).filePath(name), format));
        return name;
    }

    // An artwork of the kind, stored at `date`, showing the picture file of that name (none
    // for no picture at all), with `prompt` as its one prompt (none when it is empty).
    template <typename Art>
    static Art artwork(const QString &prompt, const QDateTime &date, const std::optional<QString> &picture)
    {
        Art art;
        art.id = QUuid::createUuid();
        if (!prompt.isEmpty()) {
            art.request.textPrompts = {Prompt{prompt, 1.0}};
        }
        art.request.width = 768;
        art.request.height = 1344;
        if (picture) {
            // As the app names a picture: after its id.
            const QUuid id = QUuid::fromString(QStringView(*picture).chopped(4));
            art.result.artifacts = {{id, *picture, 1, ImageResponseModel::FinishReason::success}};
        }
        art.result.date = date;
        if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
            art.request.imageName =
                QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg");
        }
        return art;
    }
    static QDateTime minutes(int count)
    {
        return QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC).addSecs(60 * count);
    }

    // The screen at the root of a navigation stack in a window of the device, shown.
    MyCollectionViewController &open(MyCollectionViewController::Loader loader = {},
                                     const DeviceProfile &device = DeviceProfile::phone())
    {
        window = std::make_unique<Window>(device);
        screen = new MyCollectionViewController(std::move(loader));
        window->setRootViewController(new BaseNavigationController(screen));
        window->show();
        return *screen;
    }

    // Until the grid shows the stored titles in this order (an empty list: the empty state).
    bool waitForTitles(const QStringList &expected)
    {
        return QTest::qWaitFor([&] { return titles() == expected && (!expected.isEmpty() || emptyShown()); });
    }
    // Until every cell in view shows a picture, but those of the items left out.
    bool waitForPictures(const QSet<int> &withoutPicture = {})
    {
        return QTest::qWaitFor([&] {
            for (const IndexPath &indexPath : grid()->indexPathsForVisibleItems()) {
                if (!withoutPicture.contains(indexPath.item) &&
                    cell(indexPath.item)->videoCoverImageView()->image().isNull()) {
                    return false;
                }
            }
            return true;
        });
    }

    QStringList titles() const
    {
        QStringList shown;
        for (qsizetype index = 0; index < screen->storedArtModels().size(); ++index) {
            shown << screen->storedArtModels().titleAt(index);
        }
        return shown;
    }
    CollectionView *grid() const { return screen->myCollectionView(); }
    MyCollectionViewCell *cell(int item) const
    {
        return qobject_cast<MyCollectionViewCell *>(grid()->cellForItem({0, item}));
    }
    bool emptyShown() const { return !screen->emptyView()->isHidden() && grid()->isHidden(); }
    static QColor middleColour(const MyCollectionViewCell *cell)
    {
        const QImage &picture = cell->videoCoverImageView()->image();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }

    InstantAnimations instant;
    RoomyThreadPool pool;
    // For loaders that hold back or record their work: it outlives the screen and its reads.
    ReaderGate gate;
    std::unique_ptr<Window> window;
    MyCollectionViewController *screen = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    FakePhotoLibrary *photoLibrary = nullptr;
    FakeShareSheet *shareSheet = nullptr;
};
