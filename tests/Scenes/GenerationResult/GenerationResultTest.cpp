/*
 * Drives the generation-result page end to end. Each test builds a stored text-to-image or
 * image-to-image artwork whose picture files are written to disk, then presents it full screen in
 * a navigation controller over an opener in a real window. It then taps buttons and checks what
 * reaches the faked photo library, share sheet, rating prompt, clipboard, analytics recorder and
 * persisted globals. Regeneration tests point the backend URL variable at a ScriptedServer that
 * answers with canned JSON, never answers, or only records requests. The ResultPage fixture
 * installs the fakes in SetUp and clears the shared services and the URL variable in TearDown.
 */
#include "ArtInfoRowTexts.h"
#include "BusyPictureCases.h"
#include "Common/Base/BaseViewController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppLinks.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "FileLease.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/PhotoLibrary.h"
#include "Platform/Services/RatingPrompt.h"
#include "Platform/Services/ShareSheet.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Effects/BlurView.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Records/Style.h"
#include "Scenes/GenerationResult/ArtPageBuilder.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/InfoRows/InfoRowView.h"
#include "Scenes/GenerationResult/InfoRows/InitImageInfoView.h"
#include "Scenes/GenerationResult/InfoRows/InlineInfoView.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"
#include "Scenes/GenerationResult/ResultImageView.h"
#include "ScriptedServer.h"
#include "WorkerThreads.h"
#include "fakes/CallLog.h"
#include "fakes/FakeClock.h"
#include "fakes/FakePhotoLibrary.h"
#include "fakes/FakeRatingPrompt.h"
#include "fakes/FakeShareSheet.h"
#include "fakes/FakeUrlOpener.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <QThreadPool>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Looks up the localized string for a key, so expectations match whatever the current locale shows
// rather than hard-coded text.
QString text(const char *key)
{
    return localizedString(QLatin1String(key));
}

// Encodes a 16x16 solid-colour JPEG; the save and share tests look for this 16x16 size to tell
// that the stored picture arrived.
QByteArray jpegOf(QColor colour)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    picture.save(&buffer, "JPEG");
    return jpeg;
}

// A stored picture with its file under Results/.
StoredImageModel storedPicture(QColor colour = Qt::darkBlue)
{
    const QUuid id = QUuid::createUuid();
    // The file name is the id without braces, in upper case, plus .jpg; the returned model carries
    // both id and name, so the page finds this file by name under the results directory.
    const QString name = id.toString(QUuid::WithoutBraces).toUpper() + u".jpg"_s;
    // mkpath creates the results directory when it does not exist yet, and does nothing when it
    // does.
    QDir().mkpath(FileManager::resultsDirectory());
    QFile file(QDir(FileManager::resultsDirectory()).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(jpegOf(colour));
    return {id, name, 1, ImageResponseModel::FinishReason::success};
}

// Shared by both request kinds: the prompt text is what Copy puts on the clipboard, and the anime
// preset is what the style row shows.
template <typename Request>
Request requestFor(qint64 width, qint64 height)
{
    Request request;
    request.textPrompts = {Prompt{u"a lantern in fog"_s, 1.0}};
    request.width = width;
    request.height = height;
    request.stylePreset = u"anime"_s;
    return request;
}

// Defaults to a 768 by 1344 canvas, which the row test expects as 768 : 1344; a fresh UUID keeps
// each artwork distinct in the stored sets.
TextToImageUserArtModel textArtwork(qint64 width = 768, qint64 height = 1344)
{
    return {QUuid::createUuid(), requestFor<StoredTextRequestModel>(width, height),
            StoredResponseModel{QDateTime::currentDateTimeUtc(), {storedPicture()}, std::nullopt}};
}

// Strength defaults to 0.35; passing nullopt stores none, which the strength test expects shown as
// 35.0. The reference picture is always written as input.jpg in the inputs directory, so every
// artwork built here shares that one file.
ImageToImageUserArtModel imageArtwork(std::optional<double> strength = 0.35)
{
    auto request = requestFor<StoredImageRequestModel>(1152, 896);
    request.imageName = u"input.jpg"_s;
    request.imageStrength = strength;
    QDir().mkpath(FileManager::inputsDirectory());
    QFile input(QDir(FileManager::inputsDirectory()).filePath(request.imageName));
    input.open(QIODevice::WriteOnly);
    input.write(jpegOf(Qt::darkGreen));
    return {QUuid::createUuid(), request,
            StoredResponseModel{QDateTime::currentDateTimeUtc(), {storedPicture()}, std::nullopt}};
}

// A result page presented full screen, as its openers show it, with the outside
// services faked.
class ResultPage : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        photoLibrary = FakePhotoLibrary::install();
        shareSheet = FakeShareSheet::install();
        // The rating fake is handed over by unique_ptr, so its raw pointer is taken before the
        // move; the other fakes' install calls return the pointer directly.
        auto rating = std::make_unique<FakeRatingPrompt>();
        ratingPrompt = rating.get();
        RatingPrompt::setShared(std::move(rating));
        // The opener becomes the window's root controller, so each page opened without a presenter
        // is presented over it.
        window.setRootViewController(opener);
        window.show();
    }
    void TearDown() override
    {
        // Shared services go back to null and the backend variable is unset, so a later test does
        // not inherit this test's fakes or server URL.
        PhotoLibrary::setShared(nullptr);
        ShareSheet::setShared(nullptr);
        RatingPrompt::setShared(nullptr);
        qunsetenv("VESK_BACKEND_URL");
    }

    // The page presented over `presenter`, or over the opener.
    template <typename Art>
    GenerationResultViewController<Art> *open(const Art &artwork, bool isNewGeneration = true,
                                              ViewController *presenter = nullptr)
    {
        // The view model takes the artwork and both services; isNewGeneration decides whether the
        // successful-result count advances, as the rating test shows.
        auto *page = new GenerationResultViewController<Art>(std::make_unique<GenerationResultViewModel<Art>>(
            artwork, isNewGeneration, std::make_unique<TextToImageService>(),
            std::make_unique<ImageToImageService>()));
        // Wrapped in a navigation controller and presented full screen; passing another page as
        // presenter lets a test stack two pages.
        auto *navigation = new NavigationController(page);
        navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
        (presenter ? presenter : opener)->present(navigation, true);
        return page;
    }
    template <typename Page>
    static void tap(Page *page, const QString &button)
    {
        // Buttons are found by object name among the page view's descendants; the template keyword
        // is needed because Page is a dependent type.
        auto *found = page->view()->template findChild<Button *>(button);
        ASSERT_NE(found, nullptr) << button.toStdString();
        // Clicks at the button's own centre, so the press lands inside it whatever its size.
        QTest::mouseClick(found, Qt::LeftButton, {}, found->rect().center());
    }
    // The alert shown over the page, while it shows.
    static AlertController *alert() { return AlertController::lastShown(); }
    // The events from the page's opening on.
    QList<Event> eventsAfterOpening() const { return analytics->events().mid(1); }

    // Declared before the window and the opener, so animations finish at once for every test;
    // tests that need real timing switch the animator off and back on.
    InstantAnimations instant;
    Window window;
    BaseViewController *opener = new BaseViewController;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    FakePhotoLibrary *photoLibrary = nullptr;
    FakeShareSheet *shareSheet = nullptr;
    FakeRatingPrompt *ratingPrompt = nullptr;
};

} // namespace

TEST_F(ResultPage, RowsDescribeTheArtworkOfEachKind)
{
    auto *textPage = open(textArtwork());
    // The prompt row shows only its title, a separator sits between each pair of rows, iterations
    // read 50 and the size reads width : height.
    EXPECT_EQ(
        rowTexts(textPage->artInfoStackView()),
        (QStringList{text("generationResult.prompt"), u"—"_s,
                     text("generationResult.style") + u" = "_s + Style(Style::anime).categoryInput().name,
                     u"—"_s, text("generationResult.iterations") + u" = 50"_s, u"—"_s,
                     text("generationResult.size") + u" = 768 : 1344"_s}));
    // Dismissed without animation, so the next page opens over the opener with nothing else
    // presented.
    opener->dismiss(false);

    auto *imagePage = open(imageArtwork());
    const QStringList imageRows = rowTexts(imagePage->artInfoStackView());
    // An image artwork adds a reference-picture row and a strength row: index 8 is the reference
    // title, index 10 the strength.
    ASSERT_EQ(imageRows.size(), 11); // six rows, five separators
    EXPECT_EQ(imageRows.at(8), text("imagePicker.title"));
    EXPECT_EQ(imageRows.at(10), text("imagePicker.imageStrength") + u" = 0.35"_s);
}

TEST_F(ResultPage, StrengthShowsAsItsShortestDecimal)
{
    const struct
    {
        std::optional<double> stored;
        QString shown;
    } cases[] = {{0.35, u"0.35"_s}, {0.5, u"0.5"_s}, {1.0, u"1.0"_s}, {std::nullopt, u"35.0"_s}};
    for (const auto &c : cases) {
        auto *page = open(imageArtwork(c.stored));
        EXPECT_EQ(rowTexts(page->artInfoStackView()).last(),
                  text("imagePicker.imageStrength") + u" = "_s + c.shown);
        opener->dismiss(false);
    }
}

TEST_F(ResultPage, PictureAreaFollowsTheCanvasAndIsSquareWithoutOne)
{
    const struct
    {
        qint64 width, height;
        double heightPerWidth;
    } cases[] = {{768, 1344, 1344.0 / 768.0}, {1024, 1024, 1.0}, {0, 1344, 1.0}, {768, -1, 1.0}};
    for (const auto &c : cases) {
        auto *page = open(textArtwork(c.width, c.height));
        ResultImageView *picture = page->resultImageView();
        EXPECT_NEAR(picture->height(), picture->width() * c.heightPerWidth, 1.0)
            << c.width << "x" << c.height;
        opener->dismiss(false);
    }
}

TEST_F(ResultPage, RatingIsAskedAtTheFifthAndTenthNewResultOnly)
{
    const struct
    {
        qint64 countBefore;
        bool isNewGeneration;
        bool asks;
        qint64 countAfter;
    } cases[] = {{0, true, false, 1},
                 {4, true, true, 5},
                 {9, true, true, 10},
                 {10, true, false, 11},
                 {4, false, false, 4}};
    for (const auto &c : cases) {
        GlobalVarManager::successfulAnswerCount.setWrappedValue(c.countBefore);
        const int requestsBefore = ratingPrompt->requests;
        open(textArtwork(), c.isNewGeneration);
        // Lets a queued rating request run before the request count is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(ratingPrompt->requests - requestsBefore, c.asks ? 1 : 0) << c.countBefore;
        EXPECT_EQ(GlobalVarManager::successfulAnswerCount.wrappedValue(), c.countAfter) << c.countBefore;
        opener->dismiss(false);
    }
    // Index 2 is the second case's popup: the first case logs only its page opening at 0, the
    // second logs its opening at 1 and then the popup.
    EXPECT_EQ(analytics->logged.at(2).event, Event::nativeRatingPopupShown);
    EXPECT_EQ(analytics->logged.at(2).parameters,
              (AnalyticsParameters{{u"Source"_s, u"Successful Result Limit"_s}}));
}

TEST_F(ResultPage, CopySaveAndShareTheResult)
{
    auto *page = open(textArtwork());
    // Every action on this page is logged with Source set to Art Page.
    const AnalyticsParameters fromArtPage{{u"Source"_s, u"Art Page"_s}};

    tap(page, u"copyButton"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"a lantern in fog"_s);

    tap(page, u"downloadButton"_s);
    // The save completes asynchronously, so the test waits for its analytics event before checking
    // the library.
    ASSERT_TRUE(QTest::qWaitFor([&] { return analytics->events().contains(Event::savedToGallery); }));
    ASSERT_EQ(photoLibrary->saved.size(), 1);
    EXPECT_EQ(photoLibrary->saved.first().size(), QSize(16, 16));

    tap(page, u"shareButton"_s);
    // Sharing also completes asynchronously; the sheet receives the same 16x16 picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shareSheet->images.isEmpty(); }));
    EXPECT_EQ(shareSheet->images.first().size(), QSize(16, 16));

    EXPECT_EQ(eventsAfterOpening(),
              (QList<Event>{Event::promptCopyClicked, Event::savedToGallery, Event::shareClicked}));
    // The first entry, the page opening, is skipped; each action after it carries the Art Page
    // source.
    for (const auto &logged : analytics->logged.mid(1)) {
        EXPECT_EQ(logged.parameters, fromArtPage);
    }
}

TEST_F(ResultPage, AFileSavedFromTheShareSheetIsConfirmedAsASaveToTheLibraryIs)
{
    auto *page = open(textArtwork());
    tap(page, u"shareButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(shareSheet->completion); }));
    // Collects the titles of the toasts currently among the page view's children.
    const auto toastTitles = [page] {
        QStringList titles;
        for (const InfoView *toast : page->view()->findChildren<InfoView *>()) {
            titles << toast->model().title;
        }
        return titles;
    };

    // The toasts take their time here, so they are still up to be seen.
    Animator::shared().setInstant(false);
    shareSheet->completion(ShareSheet::Activity::copyToClipboard);
    // Copying from the share sheet raises no toast; only saving to a file raises the same
    // save-success toast as a library save.
    EXPECT_TRUE(toastTitles().isEmpty()) << "a copy is not a save";
    shareSheet->completion(ShareSheet::Activity::saveToFile);
    EXPECT_EQ(toastTitles(), QStringList{SaveSuccessTextInfo().title});
    // Restored so later tests again run with instant animations.
    Animator::shared().setInstant(true);
}

TEST_F(ResultPage, TheLastRowComesToRestAboveTheHomeIndicator)
{
    auto *page = open(imageArtwork());
    StackScrollView *scroll = page->contentScrollView();
    // Flushes pending layouts so the scroll range reflects the final row sizes before scrolling to
    // the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scroll->setContentOffset(scroll->maximumContentOffset());
    const QWidget *lastRow = page->artInfoStackView()->arrangedSubviews().last();
    // The last row's bottom edge in window coordinates; it must rest pageBottomInset above the
    // home indicator's top, within a pixel.
    const int bottom = lastRow->mapTo(&window, QPoint(0, lastRow->height())).y();
    const int homeIndicatorTop = window.height() - window.safeAreaInsets().bottom();
    // Guards the premise: without a bottom safe area there would be no home indicator to keep
    // clear of.
    ASSERT_GT(window.safeAreaInsets().bottom(), 0);
    EXPECT_NEAR(bottom, homeIndicatorTop - ArtPageBuilder::pageBottomInset, 1);
}

TEST_F(ResultPage, FailedOrImpossibleSaveIsReportedNotCelebrated)
{
    // The fake library fails every save, which must bring the generic error alert and the failure
    // event, not a success.
    photoLibrary->error = PhotoLibrary::SaveError::writeFailed;
    auto *page = open(textArtwork());
    tap(page, u"downloadButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }));
    EXPECT_EQ(alert()->message(), text("request.error.somethingWentWrong"));
    EXPECT_EQ(eventsAfterOpening(), QList<Event>{Event::saveToGalleryFailed});
    opener->dismiss(false);

    // A result whose picture file is gone has nothing to save.
    TextToImageUserArtModel withoutPicture = textArtwork();
    // With the picture file removed the save fails before reaching the library, so saved still
    // holds only the first page's attempt.
    QFile::remove(withoutPicture.result.artifacts.first().fileURL().toLocalFile());
    // Clearing the log makes the second page's opening the first entry, which eventsAfterOpening
    // skips.
    analytics->logged.clear();
    tap(open(withoutPicture), u"downloadButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !eventsAfterOpening().isEmpty(); }));
    EXPECT_EQ(eventsAfterOpening(), QList<Event>{Event::saveToGalleryFailed});
    EXPECT_EQ(photoLibrary->saved.size(), 1); // only the first page's try
}

// A page whose pictures another program holds (a lease, as a Samba or NFS server takes)
// shows them once they are let go, however long past a worker's wait that is, and a save
// asked meanwhile waits for its picture. It holds up no other page: another artwork's page
// shows its picture at once, even with one worker thread for all of them.
TEST_F(ResultPage, PicturesShowOnceTheirFilesAreFreeAndHoldUpNoOtherPage)
{
    // The worker pool down to one thread, as a phone's few cores, busy with other pictures,
    // leave it.
    const WorkerThreads oneWorker(1);
    // Each case first starts other picture work on the single worker, then opens a page whose
    // result and reference files are both leased.
    for (const BusyPictureCase &c : busyPictureCases) {
        SCOPED_TRACE(c.what);
        c.start();
        const ImageToImageUserArtModel held = imageArtwork();
        // Each held until the test lets go.
        auto resultLease = std::make_unique<FileLease>(held.result.artifacts.first().fileURL().toLocalFile(),
                                                       std::chrono::hours(1));
        auto referenceLease =
            std::make_unique<FileLease>(held.request.inputImageURL().toLocalFile(), std::chrono::hours(1));
        // strerror turns the lease's errno into readable text if taking the lease failed.
        ASSERT_EQ(resultLease->error(), 0) << std::strerror(resultLease->error());
        ASSERT_EQ(referenceLease->error(), 0) << std::strerror(referenceLease->error());
        auto *heldPage = open(held, false);
        auto *reference = heldPage->view()->findChild<InitImageInfoView *>();
        ASSERT_NE(reference, nullptr);
        // Waits until the result lease reports being broken, showing the page has already tried
        // the held file.
        ASSERT_TRUE(QTest::qWaitFor([&] { return resultLease->wasBroken(); }));

        // A second page, opened over the held one, must show its picture while the held page is
        // still empty, so the held file does not occupy the single worker.
        auto *freePage = open(textArtwork(), false, heldPage);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !freePage->resultImageView()->image().isNull(); }));
        EXPECT_TRUE(heldPage->resultImageView()->image().isNull());

        // Back on the held page, a save waits for its picture.
        heldPage->dismiss(false);
        analytics->logged.clear();
        photoLibrary->saved.clear();
        // The save is tapped while both files are still held and the leases are released only
        // afterwards; the save must wait and then succeed.
        tap(heldPage, u"downloadButton"_s);
        resultLease.reset();
        referenceLease.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !heldPage->resultImageView()->image().isNull() &&
                   !reference->initImageView()->image().isNull();
        }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !analytics->logged.isEmpty(); }));
        // Exactly one savedToGallery event and one saved picture: the waiting save neither failed
        // nor ran twice.
        EXPECT_EQ(analytics->events(), QList<Event>{Event::savedToGallery});
        EXPECT_EQ(photoLibrary->saved.size(), 1);
        opener->dismiss(false);
    }
}

TEST_F(ResultPage, CopyWithoutPromptClearsTheClipboardAndStillLogs)
{
    TextToImageUserArtModel artwork = textArtwork();
    // An artwork without any prompt; Copy must empty the clipboard instead of leaving the old
    // text, and still log the click.
    artwork.request.textPrompts.clear();
    QGuiApplication::clipboard()->setText(u"old"_s);
    tap(open(artwork), u"copyButton"_s);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(eventsAfterOpening(), QList<Event>{Event::promptCopyClicked});
}

TEST_F(ResultPage, DeleteAsksFirstAndRemovesExactlyTheArtworkShown)
{
    const TextToImageUserArtModel kept = textArtwork();
    const TextToImageUserArtModel shown = textArtwork();
    // Both artworks are stored so the test can show that only the shown one is removed.
    auto set = GlobalVarManager::textToImageArtModels.wrappedValue();
    set.insert(kept);
    set.insert(shown);
    GlobalVarManager::textToImageArtModels.setWrappedValue(set);
    auto *page = open(shown);

    // answerNext sets which button answers the next alert; Cancel must keep both records and log
    // only the click.
    AlertController::answerNext(text("Cancel"));
    page->deleteResult();
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 2);
    EXPECT_EQ(eventsAfterOpening(), QList<Event>{Event::deleteClicked});

    AlertController::answerNext(text("myCollection.delete"));
    page->deleteResult();
    // The record goes first, then its files.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !QFile::exists(shown.result.artifacts.first().fileURL().toLocalFile()); }));
    const auto remaining = GlobalVarManager::textToImageArtModels.wrappedValue();
    ASSERT_EQ(remaining.size(), 1);
    // The kept artwork's record and picture file survive, and the page is dismissed after the
    // delete.
    EXPECT_EQ(remaining.values().first().id, kept.id);
    EXPECT_TRUE(QFile::exists(kept.result.artifacts.first().fileURL().toLocalFile()));
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    // deleteClicked is logged for each tap, the cancelled one included, and artDeleted follows
    // only the confirmed one.
    EXPECT_EQ(eventsAfterOpening(),
              (QList<Event>{Event::deleteClicked, Event::deleteClicked, Event::artDeleted}));
}

TEST_F(ResultPage, BarItemsCloseAndOpenTheFeedbackForm)
{
    // The fake opener records its calls in CallLog, cleared first so that only this page's call is
    // seen.
    UrlOpener::setShared(std::make_unique<FakeUrlOpener>());
    CallLog::shared().clear();
    auto *page = open(textArtwork(), false);
    page->feedbackAction();
    EXPECT_EQ(CallLog::shared().calls(), QStringList{u"open(%1)"_s.arg(AppLinks::feedbackForm())});

    // Cancel dismisses the whole navigation and logs artPageClosed.
    page->cancelBarButtonTapped();
    EXPECT_EQ(opener->presentedViewController(), nullptr);
    EXPECT_EQ(eventsAfterOpening(), QList<Event>{Event::artPageClosed});
    UrlOpener::setShared(nullptr);
}

// After a regeneration the page shows the new artwork, so a delete removes that one and
// its files; the earlier artwork stays.
TEST_F(ResultPage, RegenerationStoresANewArtworkThatThePageThenActsOn)
{
    ScriptedServer server;
    // The backend URL variable points at the local scripted server before the page is opened.
    qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
    // A reply with one base64 JPEG artifact, seed 3 and a SUCCESS finish reason.
    server.answer(200, R"({"artifacts":[{"base64":")" + jpegOf(Qt::yellow).toBase64() +
                           R"(","seed":3,"finishReason":"SUCCESS"}]})");
    const ImageToImageUserArtModel earlier = imageArtwork();
    auto set = GlobalVarManager::imageToImageArtModels.wrappedValue();
    set.insert(earlier);
    GlobalVarManager::imageToImageArtModels.setWrappedValue(set);
    auto *page = open(earlier);

    tap(page, u"regenerateButton"_s);
    // Waits up to 10 seconds for the round trip to the scripted server.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return analytics->events().contains(Event::answerRegenerated); }, 10000));

    // The regenerated artwork has a new id and its own reference copy under a new name; both
    // artworks are stored and the daily count rises by one.
    const ImageToImageUserArtModel now = page->viewModel().artModel();
    EXPECT_NE(now.id, earlier.id);
    EXPECT_NE(now.request.imageName, earlier.request.imageName);
    EXPECT_EQ(GlobalVarManager::imageToImageArtModels.wrappedValue().size(), 2);
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 1);
    EXPECT_EQ(eventsAfterOpening(), (QList<Event>{Event::regenarateClicked, Event::regenerateRequestSent,
                                                  Event::answerRegenerated}));

    AlertController::answerNext(text("myCollection.delete"));
    // Deleting now removes the regenerated artwork and its files; the earlier artwork's record,
    // reference and result files all remain.
    page->deleteResult();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !QFile::exists(now.result.artifacts.first().fileURL().toLocalFile()); }));
    const auto remaining = GlobalVarManager::imageToImageArtModels.wrappedValue();
    ASSERT_EQ(remaining.size(), 1);
    EXPECT_EQ(remaining.values().first().id, earlier.id);
    EXPECT_TRUE(QFile::exists(earlier.request.inputImageURL().toLocalFile()));
    EXPECT_TRUE(QFile::exists(earlier.result.artifacts.first().fileURL().toLocalFile()));
}

// The page slides in over the screen that opened it, as its openers show it; the loading
// layer of its first regeneration then blurs the page itself, not that screen. Also on X11
// (a run of its own), where the window's picture in memory lags what the slide moved.
TEST_F(ResultPage, TheFirstRegenerationBlursTheResultPage)
{
    ScriptedServer server;
    // The server never answers, so the loading layer stays up while it is measured.
    server.setBehaviour(ScriptedServer::Behaviour::neverAnswer);
    qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
    // Yellow, a colour the page never shows.
    ViewPalette::setBackgroundColor(opener->view(), Qt::yellow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Real animation, so the page slides in over the opener; the test waits until it has appeared
    // before regenerating.
    Animator::shared().setInstant(false);
    auto *page = open(textArtwork());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->isAppeared(); }));

    tap(page, u"regenerateButton"_s);
    auto *layer = page->navigationController()->view()->findChild<BlurView *>();
    ASSERT_NE(layer, nullptr);
    // Waits until the blur layer has captured the picture it blurs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !layer->picture().isNull(); }));
    // How much redder and greener than blue the window looks, on average: the yellow
    // screen beneath, blurred under the dark layer, would show about 60.
    const QImage seen = window.grab().toImage();
    // Averages min(red, green) minus blue per pixel: pure yellow scores 255 and bluish pixels go
    // negative, so a small average shows no yellow screen beneath.
    double yellow = 0.0;
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb pixel = seen.pixel(x, y);
            yellow += double(qMin(qRed(pixel), qGreen(pixel)) - qBlue(pixel)) / seen.width() / seen.height();
        }
    }
    EXPECT_LT(yellow, 5.0);
    // As the reply would: the shared progress overlay gets back its plain look.
    page->handle(GenerationResultViewModelOutput::setLoading(false));
}

TEST_F(ResultPage, FailedRegenerationShowsTheErrorAndStoresNothing)
{
    ScriptedServer server;
    qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
    // An empty artifacts list is a failure: an alert, no stored artwork and no daily request
    // counted.
    server.answer(200, R"({"artifacts":[]})");
    auto *page = open(textArtwork());
    tap(page, u"regenerateButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, 10000));
    EXPECT_EQ(alert()->message(), text("request.error.somethingWentWrong"));
    EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().isEmpty());
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 0);
}

TEST_F(ResultPage, ReplyAfterThePageClosedChangesNothing)
{
    ScriptedServer server;
    qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
    server.answer(200, R"({"artifacts":[{"base64":")" + jpegOf(Qt::yellow).toBase64() +
                           R"(","seed":3,"finishReason":"SUCCESS"}]})");
    auto *page = open(textArtwork());
    // The page closes as the request arrives, before its reply is sent.
    auto closer = std::make_unique<QObject>();
    // Runs when the request arrives: dismisses the page and flushes deferred deletes so the page
    // is gone before the reply comes back.
    QObject::connect(&server, &ScriptedServer::requestReceived, closer.get(), [this] {
        opener->dismiss(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    tap(page, u"regenerateButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, 10000));
    // Destroying the context object disconnects the closer, so the second page is not dismissed
    // when its own request arrives.
    closer.reset();

    // Another page regenerates after it: once that reply is stored, the earlier one, sent
    // before it, has reached the app too, and only one artwork is stored for the two.
    const TextToImageUserArtModel shown = textArtwork();
    auto *second = open(shown);
    tap(second, u"regenerateButton"_s);
    // Waits for the new artwork id, then drains the workers and the event queue so any late
    // handling of the first reply has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->viewModel().artModel().id != shown.id; }, 10000));
    waitForWorkers();
    QCoreApplication::processEvents();
    // Both requests reached the server, yet only the second page's reply is stored, counted and
    // logged.
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 1);
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 1);
    EXPECT_EQ(analytics->events().count(Event::answerRegenerated), 1);
}

TEST_F(ResultPage, RegenerationWithoutItsReferencePictureSendsNothing)
{
    ScriptedServer server;
    qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
    const ImageToImageUserArtModel artwork = imageArtwork();
    // Without the reference file the regeneration must stop before any request goes out.
    QFile::remove(artwork.request.inputImageURL().toLocalFile());
    auto *page = open(artwork);
    tap(page, u"regenerateButton"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert() != nullptr; }, 10000));
    EXPECT_EQ(alert()->message(), text("request.error.somethingWentWrong"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(eventsAfterOpening(), QList<Event>{Event::regenarateClicked});
    // The inputs directory ends empty: no copy of the reference is made for a regeneration that
    // was never sent.
    EXPECT_TRUE(QDir(FileManager::inputsDirectory()).entryList(QDir::Files).isEmpty());
}

TEST_F(ResultPage, RegenerationOverTheDailyLimitWaitsThenRefuses)
{
    ScriptedServer server;
    qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
    const QDateTime windowStart(QDate(2026, 3, 14), QTime(8, 0));
    // The fake clock stands an hour after the last request's window start, and 50 requests are
    // already counted, so this regeneration is over the limit.
    Clock::setShared(std::make_unique<FakeClock>(windowStart.addSecs(3600)));
    GlobalVarManager::lastRequestDate.setWrappedValue(windowStart);
    GlobalVarManager::dailyRequestCount.setWrappedValue(50);
    // Recording keeps the animator's calls so the test can look for one with a 2-second delay, the
    // wait before the refusal.
    Animator::shared().setRecording(true);
    auto *page = open(textArtwork(), false);

    tap(page, u"regenerateButton"_s);

    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), text("request.error.dailyLimit"));
    const QList<Animator::Record> &records = Animator::shared().records();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                            [](const Animator::Record &record) { return record.delay == 2.0; }));
    Animator::shared().setRecording(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(eventsAfterOpening(), (QList<Event>{Event::regenarateClicked, Event::dailyLimitReached}));
    // The limit event carries the window start as Last Request Date.
    EXPECT_EQ(analytics->logged.last().parameters,
              (AnalyticsParameters{{u"Last Request Date"_s, windowStart}}));
    // A refusal changes neither the daily count nor the stored artworks.
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 50);
    EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().isEmpty());
}
