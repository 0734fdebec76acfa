#include "App/HomeTabBarController.h"
#include "BusyPictureCases.h"
#include "CollectionFixture.h"
#include "Common/Extension/ScreenToast.h"
#include "FileLease.h"
#include "FileSizeLimit.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"

#include <QGuiApplication>
#include <QPainter>
#include <atomic>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

using Collection = CollectionFixture;

AnalyticsParameters fromMoreSheet()
{
    return {{u"Source"_s, u"My Collection More"_s}};
}

} // namespace

// Both sets in one list, newest first whichever set an artwork is in; artworks of the same
// moment by identifier, so every reading gives the same order. A new artwork stored while
// the tab is shown comes in at the top.
TEST_F(Collection, ShowsBothSetsNewestFirstAndFollowsTheStoredSets)
{
    using Text = TextToImageUserArtModel;
    using Image = ImageToImageUserArtModel;
    const QString picture = writePicture(Qt::darkCyan);
    store(artwork<Text>(u"oldest text"_s, minutes(0), picture));
    store(artwork<Image>(u"newest image"_s, minutes(30), picture));
    store(artwork<Text>(QString(), minutes(20), picture)); // no prompt: no title
    const Text tiedText = artwork<Text>(u"tied text"_s, minutes(10), picture);
    const Image tiedImage = artwork<Image>(u"tied image"_s, minutes(10), picture);
    store(tiedText);
    store(tiedImage);
    const QStringList tied = tiedText.id < tiedImage.id ? QStringList{u"tied text"_s, u"tied image"_s}
                                                        : QStringList{u"tied image"_s, u"tied text"_s};

    open();
    ASSERT_TRUE(
        waitForTitles(QStringList{u"newest image"_s, QString()} + tied + QStringList{u"oldest text"_s}))
        << titles().join(u" | "_s).toStdString();
    EXPECT_EQ(cell(0)->profileTitleLabel()->text(), u"newest image"_s);
    EXPECT_EQ(cell(1)->profileTitleLabel()->text(), QString());
    EXPECT_TRUE(screen->emptyView()->isHidden());

    storeNew(artwork<Text>(u"just made"_s, minutes(40), picture));
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles().value(0) == u"just made"_s; }));
    EXPECT_EQ(grid()->numberOfItems(0), 6);
    EXPECT_EQ(cell(0)->profileTitleLabel()->text(), u"just made"_s);
}

TEST_F(Collection, WithNothingStoredTheEmptyStateLeadsToGenerateWithoutATabEvent)
{
    Window home;
    auto *tabs = new HomeTabBarController;
    home.setRootViewController(new BaseNavigationController(tabs));
    home.show();
    tabs->setSelectedIndex(2);
    screen = qobject_cast<MyCollectionViewController *>(
        qobject_cast<NavigationController *>(tabs->viewControllers().value(2))->topViewController());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitForTitles({}));
    const EmptyStateViewModel &model = screen->emptyView()->viewModel();
    EXPECT_EQ(model.iconName, u"myCollectionEmpty"_s);
    EXPECT_EQ(model.title, text("myCollection.emptyState"));
    EXPECT_EQ(model.buttonTitle, text("myCollection.emptyState.action"));
    // A square the width of the screen, from the top of the safe area.
    EXPECT_EQ(screen->emptyView()->geometry(), QRect(0, 0, home.width(), home.width()));

    auto *button = screen->emptyView()->findChild<Button *>(u"emptyStateButton"_s);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_TRUE(analytics->logged.isEmpty());

    // Something made meanwhile takes the empty state's place.
    storeNew(artwork<TextToImageUserArtModel>(u"first"_s, minutes(0), std::nullopt));
    ASSERT_TRUE(waitForTitles({u"first"_s}));
    EXPECT_TRUE(screen->emptyView()->isHidden());
    EXPECT_FALSE(grid()->isHidden());
}

// Until the first reading ends the screen shows neither items nor the empty state. A
// reading overtaken by a change of the stored sets is never shown: the sets are read again.
TEST_F(Collection, AReadingOvertakenByAChangeIsReadAgainNotShown)
{
    gate.close();
    // Shared with the loader, which a worker may still call once the test has ended.
    const auto readings = std::make_shared<std::atomic<int>>(0);
    const auto stale = artwork<TextToImageUserArtModel>(u"stale"_s, minutes(0), std::nullopt);
    MyCollectionViewController::Loader loader;
    loader.fetchStoredArtModels = [this, readings, stale]() -> std::optional<StoredArtModelList> {
        if (++*readings == 1) {
            gate.pass(u"first reading"_s);
            return StoredArtModelList({stale}, {});
        }
        return MyCollectionViewController::fetchStoredArtModels();
    };
    open(loader);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gate.asked().isEmpty(); }));
    EXPECT_EQ(grid()->numberOfItems(0), 0);
    EXPECT_FALSE(grid()->isHidden());
    EXPECT_TRUE(screen->emptyView()->isHidden());

    // Stored, and announced to the screen, while the first reading still runs.
    storeNew(artwork<TextToImageUserArtModel>(u"fresh"_s, minutes(5), std::nullopt));
    QCoreApplication::processEvents();
    EXPECT_EQ(*readings, 1) << "one reading at a time";
    gate.open();
    bool staleShown = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        staleShown = staleShown || titles().contains(u"stale"_s);
        return titles() == QStringList{u"fresh"_s};
    }));
    EXPECT_FALSE(staleShown);
    EXPECT_EQ(*readings, 2);
    EXPECT_EQ(grid()->numberOfItems(0), 1);
}

// A set whose file stays busy (another program holds a lease on it) after the worker stopped
// waiting for it is not known to be empty: the screen shows no empty state, and reads again
// until it has the set.
TEST_F(Collection, ASetThatStaysBusyIsReadAgainAndNeverShownAsEmpty)
{
    BusyFiles::startLaunch({.retry = std::chrono::milliseconds(10)});
    // Shared with the loader, which a worker may still call once the test has ended.
    const auto readings = std::make_shared<std::atomic<int>>(0);
    const auto kept = artwork<TextToImageUserArtModel>(u"kept"_s, minutes(0), std::nullopt);
    MyCollectionViewController::Loader loader;
    loader.fetchStoredArtModels = [readings, kept]() -> std::optional<StoredArtModelList> {
        if (++*readings < 3) {
            return std::nullopt;
        }
        return StoredArtModelList({kept}, {});
    };
    open(loader);
    bool emptyShown = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            emptyShown = emptyShown || !screen->emptyView()->isHidden();
            return titles() == QStringList{u"kept"_s};
        },
        10000));
    EXPECT_FALSE(emptyShown);
    EXPECT_EQ(*readings, 3);
}

// Pictures read while the list changed under them never land in another artwork's cell.
TEST_F(Collection, PicturesStayWithTheirArtworksWhenTheListChangesDuringTheirReading)
{
    using Text = TextToImageUserArtModel;
    store(artwork<Text>(u"red"_s, minutes(0), writePicture(Qt::red)));
    store(artwork<Text>(u"blue"_s, minutes(1), writePicture(Qt::blue)));
    gate.close();
    MyCollectionViewController::Loader loader;
    loader.readThumbnail = [this](const QString &path, const QSize &size) {
        gate.pass(path);
        return PictureReader::readCovering(path, size);
    };
    open(loader);
    ASSERT_TRUE(waitForTitles({u"blue"_s, u"red"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.asked().size() == 2; }));

    // A newer artwork moves both down while their pictures are being read.
    storeNew(artwork<Text>(u"green"_s, minutes(2), writePicture(Qt::green)));
    ASSERT_TRUE(waitForTitles({u"green"_s, u"blue"_s, u"red"_s}));
    gate.open();
    ASSERT_TRUE(waitForPictures());
    const QList<std::pair<int, QRgb>> expected{
        {0, qRgb(0, 255, 0)}, {1, qRgb(0, 0, 255)}, {2, qRgb(255, 0, 0)}};
    for (const auto &[item, colour] : expected) {
        const QColor shown = middleColour(cell(item));
        SCOPED_TRACE(titles().at(item).toStdString());
        EXPECT_NEAR(shown.red(), qRed(colour), 40);
        EXPECT_NEAR(shown.green(), qGreen(colour), 40);
        EXPECT_NEAR(shown.blue(), qBlue(colour), 40);
    }
}

// Pictures that another program holds (a lease, as a Samba or NFS server takes) hold up
// none of the collection's loads: the free ones show meanwhile, and the busy ones show once
// they are let go, however long past a worker's wait that is.
TEST_F(Collection, BusyPicturesLetTheOthersLoadAndShowOnceFree)
{
    using Text = TextToImageUserArtModel;
    for (const BusyPictureCase &c : busyPictureCases) {
        SCOPED_TRACE(c.what);
        c.start();
        ASSERT_TRUE(GlobalVarManager::textToImageArtModels.setWrappedValue({}).result());
        // One busy picture for each load that may run at once, each held until the test
        // lets go.
        std::vector<std::unique_ptr<FileLease>> leases;
        for (int i = 0; i < ArtworkThumbnails::loadsAtOnce; ++i) {
            const QString picture = writePicture(Qt::red);
            store(artwork<Text>(u"busy %1"_s.arg(i), minutes(i), picture));
            leases.push_back(std::make_unique<FileLease>(
                QDir(FileManager::resultsDirectory()).filePath(picture), std::chrono::hours(1)));
            ASSERT_EQ(leases.back()->error(), 0) << std::strerror(leases.back()->error());
        }
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return std::all_of(leases.begin(), leases.end(),
                               [](const auto &lease) { return lease->wasBroken(); });
        }));

        // Made while the busy pictures wait for their files.
        for (int i = 0; i < 3; ++i) {
            storeNew(artwork<Text>(u"free %1"_s.arg(i), minutes(10 + i), writePicture(Qt::blue)));
        }
        ASSERT_TRUE(
            waitForTitles({u"free 2"_s, u"free 1"_s, u"free 0"_s, u"busy 2"_s, u"busy 1"_s, u"busy 0"_s}));
        const QSet<int> busyItems{3, 4, 5};
        ASSERT_TRUE(waitForPictures(busyItems));
        for (const int item : busyItems) {
            EXPECT_TRUE(cell(item)->videoCoverImageView()->image().isNull())
                << titles().at(item).toStdString();
        }

        leases.clear();
        EXPECT_TRUE(waitForPictures());
        window.reset();
    }
}

// On a 390-point screen: cells 159 wide and 185 high, 26 from the leading edge and from
// each other; inside, the square picture, the title 12 below it, and the more button in
// the top trailing corner over its disc. A right-to-left interface mirrors all of it.
TEST_F(Collection, CellsKeepTheirGeometryAtThePhonesWidth)
{
    for (int item = 0; item < 3; ++item) {
        store(artwork<TextToImageUserArtModel>(QString::number(item), minutes(-item), std::nullopt));
    }
    const DeviceProfile phone390{DeviceProfile::Kind::phone, QSize(390, 844), QMargins(0, 47, 0, 34), 1.0};
    const struct
    {
        Qt::LayoutDirection direction;
        QList<QRect> cells;
        int moreButtonX;
    } cases[] = {
        {Qt::LeftToRight, {QRect(26, 26, 159, 185), QRect(211, 26, 159, 185), QRect(26, 237, 159, 185)}, 115},
        {Qt::RightToLeft, {QRect(205, 26, 159, 185), QRect(20, 26, 159, 185), QRect(205, 237, 159, 185)}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.direction == Qt::LeftToRight ? "left to right" : "right to left");
        QGuiApplication::setLayoutDirection(c.direction);
        open({}, phone390);
        ASSERT_TRUE(waitForTitles({u"0"_s, u"1"_s, u"2"_s}));
        EXPECT_EQ(grid()->width(), 390);
        for (int item = 0; item < 3; ++item) {
            EXPECT_EQ(cell(item)->geometry(), c.cells.at(item)) << "item " << item;
        }
        const MyCollectionViewCell *first = cell(0);
        EXPECT_EQ(first->videoCoverImageView()->geometry(), QRect(0, 0, 159, 159));
        // The title's text box; the label also spans the gap above it.
        const TruncatingLabel *title = first->profileTitleLabel();
        EXPECT_EQ(title->contentsRect().translated(title->pos()), QRect(0, 171, 159, 14));
        EXPECT_EQ(first->moreButton()->geometry(), QRect(c.moreButtonX, 0, 44, 44));
        EXPECT_EQ(first->darkLayer()->geometry().center(), first->moreButton()->geometry().center());
        EXPECT_EQ(first->darkLayer()->size(), QSize(20, 20));
        EXPECT_EQ(screen->thumbnailPixelSize(), QSize(159, 159) * first->devicePixelRatioF());
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(Collection, ATapOpensTheArtworkOnTheResultPageOfItsKind)
{
    const QString picture = writePicture(Qt::darkGreen);
    const auto text = artwork<TextToImageUserArtModel>(u"text"_s, minutes(1), picture);
    const auto image = artwork<ImageToImageUserArtModel>(u"image"_s, minutes(0), picture);
    store(text);
    store(image);
    open();
    ASSERT_TRUE(waitForTitles({u"text"_s, u"image"_s}));

    const auto tapAndCheck = [&]<typename Art>(int item, const Art &expected) {
        analytics->logged.clear();
        MyCollectionViewCell *tapped = cell(item);
        QTest::mouseClick(tapped, Qt::LeftButton, {}, QPoint(tapped->width() / 2, tapped->width() / 2));
        auto *stack = qobject_cast<NavigationController *>(screen->presentedViewController());
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->modalPresentationStyle(), PresentationStyle::fullScreen);
        auto *page = dynamic_cast<GenerationResultViewController<Art> *>(stack->topViewController());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->viewModel().artModel().id, expected.id);
        EXPECT_FALSE(page->viewModel().isNewGeneration());
        EXPECT_EQ(analytics->events(), (QList<Event>{Event::artPageOpened, Event::myCollectionArtClicked}));
        EXPECT_EQ(analytics->logged.last().parameters, std::nullopt);
        screen->dismiss(false);
    };
    tapAndCheck(0, text);
    tapAndCheck(1, image);
    EXPECT_EQ(GlobalVarManager::successfulAnswerCount.wrappedValue(), 0) << "no new result was counted";
}

// Save, share and delete, in this order and styles, then Cancel. On a tablet the sheet
// points at the more button it came from.
TEST_F(Collection, TheMoreButtonOpensTheSheetOfItsArtwork)
{
    store(artwork<TextToImageUserArtModel>(u"only"_s, minutes(0), std::nullopt));
    for (const DeviceProfile &device : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        const bool tablet = device.kind == DeviceProfile::Kind::tablet;
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        open({}, device);
        ASSERT_TRUE(waitForTitles({u"only"_s}));
        analytics->logged.clear();
        Button *more = cell(0)->moreButton();
        QTest::mouseClick(more, Qt::LeftButton, {}, more->rect().center());

        auto *sheet = qobject_cast<AlertController *>(screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->style(), AlertController::Style::actionSheet);
        EXPECT_TRUE(sheet->alertTitle().isEmpty() && sheet->message().isEmpty());
        QList<std::pair<QString, AlertController::ActionStyle>> actions;
        for (const AlertController::Action &action : sheet->actions()) {
            actions.append({action.title, action.style});
        }
        using Style = AlertController::ActionStyle;
        EXPECT_EQ(actions,
                  (QList<std::pair<QString, Style>>{{text("myCollection.saveArt"), Style::defaultStyle},
                                                    {text("myCollection.shareArt"), Style::defaultStyle},
                                                    {text("myCollection.delete"), Style::destructive},
                                                    {text("Cancel"), Style::cancel}}));
        EXPECT_EQ(sheet->isPopover(), tablet);
        if (tablet) {
            EXPECT_EQ(sheet->popoverAnchor()->sourceView, more);
            EXPECT_EQ(sheet->popoverAnchor()->sourceRect.center(), QPointF(22, 44))
                << "the button's bottom middle";
        }
        EXPECT_EQ(analytics->events(), QList<Event>{Event::moreClicked});
        EXPECT_EQ(analytics->logged.last().parameters, std::nullopt);
        screen->dismiss(false);
    }

    // A cell that is not in the grid (any more) opens nothing.
    analytics->logged.clear();
    MyCollectionViewCell stray;
    screen->moreTapped(&stray);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_TRUE(analytics->logged.isEmpty());
}

// From the sheet: the confirmation, then the removal. The grid (or the empty state after the
// last artwork) is up to date as soon as the confirmation has closed; a cancel changes nothing.
TEST_F(Collection, DeletingFromTheSheetRemovesTheArtworkAndItsFiles)
{
    const auto older = artwork<ImageToImageUserArtModel>(u"older"_s, minutes(0), writePicture(Qt::red));
    const auto newer = artwork<TextToImageUserArtModel>(u"newer"_s, minutes(1), writePicture(Qt::blue));
    store(older);
    store(newer);
    const QString olderInput = older.request.inputImageURL().toLocalFile();
    QDir().mkpath(FileManager::inputsDirectory());
    ASSERT_TRUE(QFile::copy(older.result.artifacts[0].fileURL().toLocalFile(), olderInput));
    open();
    ASSERT_TRUE(waitForTitles({u"newer"_s, u"older"_s}));

    const auto deleteFirst = [&](const QString &answer) {
        analytics->logged.clear();
        screen->moreTapped(cell(0));
        auto *sheet = qobject_cast<AlertController *>(screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        sheet->tap(text("myCollection.delete"));
        auto *confirmation = qobject_cast<AlertController *>(screen->presentedViewController());
        ASSERT_NE(confirmation, nullptr);
        EXPECT_EQ(confirmation->style(), AlertController::Style::alert);
        EXPECT_EQ(confirmation->alertTitle(), text("Warning"));
        EXPECT_EQ(confirmation->message(), text("myCollection.delete.message"));
        confirmation->tap(answer);
    };

    deleteFirst(text("Cancel"));
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::moreClicked, Event::deleteClicked}));
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 1);
    EXPECT_EQ(grid()->numberOfItems(0), 2);

    deleteFirst(text("myCollection.delete"));
    EXPECT_EQ(analytics->events(),
              (QList<Event>{Event::moreClicked, Event::deleteClicked, Event::artDeleted}));
    EXPECT_EQ(analytics->logged.at(1).parameters, fromMoreSheet());
    EXPECT_EQ(analytics->logged.at(2).parameters, fromMoreSheet());
    EXPECT_EQ(titles(), QStringList{u"older"_s});
    EXPECT_EQ(grid()->numberOfItems(0), 1);
    // The record goes first, once it is stored its files.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !QFile::exists(newer.result.artifacts[0].fileURL().toLocalFile()); }));
    EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().isEmpty());

    deleteFirst(text("myCollection.delete"));
    EXPECT_TRUE(emptyShown());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !QFile::exists(olderInput) &&
               !QFile::exists(older.result.artifacts[0].fileURL().toLocalFile());
    }));
    EXPECT_TRUE(GlobalVarManager::imageToImageArtModels.wrappedValue().isEmpty());
    // The reading the removal started finds the same.
    ASSERT_TRUE(waitForTitles({}));
}

// The whole stored picture goes to the photo library; a save the library refuses is said
// as the failure it is.
TEST_F(Collection, SavingPutsTheWholePictureInThePhotoLibraryOrSaysItFailed)
{
    // Stored as PNG under its ".jpg" name, as a backend may send it.
    store(
        artwork<TextToImageUserArtModel>(u"png"_s, minutes(0), writePicture(Qt::magenta, "PNG", {300, 500})));
    open();
    ASSERT_TRUE(waitForTitles({u"png"_s}));
    const struct
    {
        const char *what;
        std::optional<PhotoLibrary::SaveError> refusal;
        QList<Event> events;
    } cases[] = {
        {"saved", std::nullopt, {Event::savedToGallery}},
        {"refused", PhotoLibrary::SaveError::writeFailed, {Event::saveToGalleryFailed}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        analytics->logged.clear();
        photoLibrary->saved.clear();
        photoLibrary->error = c.refusal;
        Animator::shared().setRecording(true);
        screen->saveToPhotos(screen->storedArtModels().at(0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !analytics->logged.isEmpty(); }));
        ASSERT_EQ(photoLibrary->saved.size(), 1);
        EXPECT_EQ(photoLibrary->saved.first().size(), QSize(300, 500));
        EXPECT_EQ(analytics->events(), c.events);
        EXPECT_EQ(analytics->logged.first().parameters, fromMoreSheet());
        // The saved toast is the one thing that rises for the toast's time.
        const QList<Animator::Record> &records = Animator::shared().records();
        const bool toastRose =
            std::any_of(records.begin(), records.end(), [](const Animator::Record &record) {
                return record.duration == ScreenHelpers::toastDuration;
            });
        Animator::shared().setRecording(false);
        EXPECT_EQ(toastRose, !c.refusal);
        auto *alert = qobject_cast<AlertController *>(screen->presentedViewController());
        if (c.refusal) {
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->alertTitle(), text("Warning"));
            EXPECT_EQ(alert->message(), text("request.error.somethingWentWrong"));
            EXPECT_EQ(alert->actions().size(), 1);
            EXPECT_EQ(alert->actions().first().title, text("OK"));
            screen->dismiss(false);
        } else {
            EXPECT_EQ(alert, nullptr);
        }
    }
}

// Sharing always logs its tap; without a picture to share the user hears so instead of
// getting an empty sheet.
TEST_F(Collection, SharingHandsTheWholePictureToTheShareSheet)
{
    store(
        artwork<TextToImageUserArtModel>(u"with"_s, minutes(1), writePicture(Qt::yellow, "JPEG", {120, 80})));
    store(artwork<TextToImageUserArtModel>(u"without"_s, minutes(0), u"gone.jpg"_s));
    open();
    ASSERT_TRUE(waitForTitles({u"with"_s, u"without"_s}));

    screen->shareArt(screen->storedArtModels().at(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shareSheet->images.isEmpty(); }));
    EXPECT_EQ(shareSheet->images.first().size(), QSize(120, 80));
    EXPECT_EQ(analytics->events(), QList<Event>{Event::shareClicked});
    EXPECT_EQ(analytics->logged.first().parameters, fromMoreSheet());

    analytics->logged.clear();
    screen->shareArt(screen->storedArtModels().at(1));
    EXPECT_EQ(analytics->events(), QList<Event>{Event::shareClicked}) << "logged before the picture is read";
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() != nullptr; }));
    auto *alert = qobject_cast<AlertController *>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), text("request.error.somethingWentWrong"));
    EXPECT_EQ(shareSheet->images.size(), 1);
}

// An artwork without a picture, with a missing or damaged file, or with a stored name that
// would reach outside the pictures' folder: its cell shows no picture (the name is never
// read), and it still opens, saves with the error path and deletes.
TEST_F(Collection, DamagedArtworksStillOpenSaveAndDelete)
{
    QDir().mkpath(FileManager::resultsDirectory());
    QFile damaged(QDir(FileManager::resultsDirectory()).filePath(u"damaged.jpg"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8\xFF not really a picture");
    damaged.close();
    QImage outside(16, 16, QImage::Format_RGB32);
    outside.fill(Qt::white);
    ASSERT_TRUE(outside.save(QDir(FileManager::documentsDirectory()).filePath(u"outside.jpg"_s)));
    using Text = TextToImageUserArtModel;
    store(artwork<Text>(u"good"_s, minutes(5), writePicture(Qt::darkRed)));
    store(artwork<Text>(u"no picture"_s, minutes(4), std::nullopt));
    store(artwork<Text>(u"missing file"_s, minutes(3), u"missing.jpg"_s));
    store(artwork<Text>(u"damaged file"_s, minutes(2), u"damaged.jpg"_s));
    store(artwork<Text>(u"outside"_s, minutes(1), u"../outside.jpg"_s));

    MyCollectionViewController::Loader loader;
    loader.readThumbnail = [this](const QString &path, const QSize &size) {
        gate.pass(path);
        return PictureReader::readCovering(path, size);
    };
    open(loader);
    const QStringList damagedOnes{u"no picture"_s, u"missing file"_s, u"damaged file"_s, u"outside"_s};
    ASSERT_TRUE(waitForTitles(QStringList{u"good"_s} + damagedOnes));
    ASSERT_TRUE(waitForPictures({1, 2, 3, 4}));
    workerPool()->waitForDone();
    QCoreApplication::processEvents();
    for (int item = 1; item <= 4; ++item) {
        EXPECT_TRUE(cell(item)->videoCoverImageView()->image().isNull()) << titles().at(item).toStdString();
    }
    for (const QString &read : gate.asked()) {
        EXPECT_FALSE(read.contains(u"outside"_s)) << read.toStdString();
    }

    for (const QString &title : damagedOnes) {
        SCOPED_TRACE(title.toStdString());
        ASSERT_EQ(titles().value(1), title);
        analytics->logged.clear();
        screen->didSelectItem(*grid(), {0, 1});
        EXPECT_NE(qobject_cast<NavigationController *>(screen->presentedViewController()), nullptr);
        screen->dismiss(false);

        analytics->logged.clear();
        screen->saveToPhotos(screen->storedArtModels().at(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() != nullptr; }));
        EXPECT_EQ(qobject_cast<AlertController *>(screen->presentedViewController())->message(),
                  text("request.error.somethingWentWrong"));
        EXPECT_EQ(analytics->events(), QList<Event>{Event::saveToGalleryFailed});
        screen->dismiss(false);

        screen->deleteArt(screen->storedArtModels().at(1));
        EXPECT_FALSE(titles().contains(title));
    }
    EXPECT_TRUE(photoLibrary->saved.isEmpty());
    EXPECT_EQ(titles(), QStringList{u"good"_s});
    // Each removal reaches the stored set once it is on the disk.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return GlobalVarManager::textToImageArtModels.wrappedValue().size() == 1; }));
    EXPECT_TRUE(QFile::exists(QDir(FileManager::documentsDirectory()).filePath(u"outside.jpg"_s)))
        << "a name outside the folder is never deleted either";
}

// A full disk when the set without the artwork is written: the user is told, and the
// artwork shows again, with its picture.
TEST_F(Collection, ARemovalThatCannotBeStoredIsSaidAndTheArtworkShowsAgain)
{
    const QString picture = writePicture(Qt::darkCyan);
    ArtModelSet<TextToImageUserArtModel> many;
    for (int i = 0; i < 300; ++i) {
        many.insert(artwork<TextToImageUserArtModel>(u"artwork %1"_s.arg(i), minutes(i), picture));
    }
    ASSERT_TRUE(GlobalVarManager::textToImageArtModels.setWrappedValue(many).result());
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles().size() == 300; }));
    const QString newest = titles().first();

    {
        FileSizeLimit fullDisk(16 * 1024);
        screen->deleteArt(screen->storedArtModels().at(0));
        EXPECT_FALSE(titles().contains(newest));
        ASSERT_TRUE(QTest::qWaitFor([&] { return screen->presentedViewController() != nullptr; }));
    }

    auto *alert = qobject_cast<AlertController *>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), text("request.error.somethingWentWrong"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles().value(0) == newest; }));
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 300);
    EXPECT_TRUE(QFile::exists(QDir(FileManager::resultsDirectory()).filePath(picture)));
}

// The rows of `image` below `fromRow` in which the title's colour shows.
static QList<int> inkRows(const QImage &image, int fromRow)
{
    QList<int> rows;
    for (int y = fromRow; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 128) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

// A title is drawn whole, in a script whose letters stand taller than a Latin line as in
// English: as high as the same text drawn with room to spare.
TEST(CollectionCell, TitlesShowTheirLettersWhole)
{
    ASSERT_TRUE(Fonts::load());
    AppColors::registerNamedColors();
    for (const QString &title :
         {u"A fox in the snow"_s, u"\u0642\u0637\u0629 \u0641\u064A \u0627\u0644\u062B\u0644\u062C"_s}) {
        SCOPED_TRACE(title.toStdString());
        MyCollectionViewCell cell;
        cell.resize(159, 185);
        cell.configure(title, QImage());
        cell.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        QImage free(400, 100, QImage::Format_RGB32);
        free.fill(Qt::black);
        {
            QPainter painter(&free);
            painter.setFont(cell.profileTitleLabel()->font());
            painter.setPen(Qt::white);
            painter.drawText(QPointF(10, 60), title);
        }
        const QList<int> expected = inkRows(free, 0);
        // The cell alone on black, without a window's background.
        QImage shown(cell.size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        cell.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // Below the picture, whose box is dark without one.
        const QList<int> drawn = inkRows(shown, cell.videoCoverImageView()->height());
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_EQ(drawn.last() - drawn.first(), expected.last() - expected.first());
        EXPECT_LT(drawn.last(), cell.height());
    }
}
