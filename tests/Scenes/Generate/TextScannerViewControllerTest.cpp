/*
 * Drives the text scanner screen end to end with fakes installed as shared services. The path runs
 * from the source sheet, through camera access and the camera or photo picker, to the crop screen.
 * A recognizer then reads off the GUI thread under a loading overlay, and the result reaches the
 * didScanText hook and analytics events. RecordingScanner captures each hook call and whether the
 * overlay was still up. SetUp installs fresh fakes and a recognizer returning three lines;
 * TearDown releases any held read and clears the services. Tests wait with qWaitFor because access
 * answers, picks and readings arrive through posted events or a worker thread.
 */
#include "Scenes/Generate/TextScanner/TextScannerViewController.h"

#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/PlatformTexts.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Platform/Services/CameraAccess.h"
#include "Platform/Services/CameraPicker.h"
#include "Platform/Services/PhotoPicker.h"
#include "Platform/Services/TextRecognizer.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Effects/ProgressOverlay.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "fakes/CallLog.h"
#include "fakes/FakeCameraAccess.h"
#include "fakes/FakeCameraPicker.h"
#include "fakes/FakePhotoPicker.h"
#include "fakes/FakeTextRecognizer.h"
#include "fakes/FakeUrlOpener.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Expectations use the same localized strings as the screen, so they follow the loaded language.
QString text(const char *key)
{
    return localizedString(QLatin1String(key));
}

QImage picture(QSize size)
{
    // A plain white picture: what is read comes from the fake recognizer, not from the pixels.
    QImage picture(size, QImage::Format_Grayscale8);
    picture.fill(255);
    return picture;
}

// The scanner's one subclass hook, recorded: the texts, and whether the loading overlay
// was still up when each arrived.
class RecordingScanner : public TextScannerViewController
{
public:
    QStringList scanned;
    QList<bool> overlayShownAtScan;

protected:
    void didScanText(const QString &text) override
    {
        scanned << text;
        // The tests expect false here, meaning the overlay is down before the hook runs.
        overlayShownAtScan << (ProgressOverlay::current() != nullptr);
    }
};

// A recognizer that holds its answer until the test lets it go.
class HeldRecognizer : public TextRecognizer
{
public:
    // Runs on the scanner's worker thread. It signals started, then blocks until the test releases
    // it, while the GUI thread stays free.
    std::optional<QStringList> recognizeLines(const QImage &, const QString &) override
    {
        started.release();
        release.acquire();
        return QStringList{u"held"_s};
    }

    // Both semaphores start at zero, so started counts reads begun and release must be given once
    // per read.
    QSemaphore started;
    QSemaphore release;
};

// Puts a new fake in the service's place and gives it to the test to set up.
template <typename Service, typename Fake>
Fake *install()
{
    // Ownership moves to the service; the test keeps a raw pointer to configure the fake while it
    // is installed.
    auto fake = std::make_unique<Fake>();
    Fake *installed = fake.get();
    Service::setShared(std::move(fake));
    return installed;
}

class TextScannerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        // CallLog is process-wide, so it is emptied before each test records calls.
        CallLog::shared().clear();
        photoPicker = install<PhotoPicker, FakePhotoPicker>();
        cameraAccess = install<CameraAccess, FakeCameraAccess>();
        cameraPicker = install<CameraPicker, FakeCameraPicker>();
        urlOpener = install<UrlOpener, FakeUrlOpener>();
        recognizeAs(QStringList{u"first line"_s, u"second line"_s, u"third line"_s});
        PlatformTexts::install();
    }

    void TearDown() override
    {
        // A read still held goes on to its end, so the test's end can wait for it.
        if (held) {
            // Without this release, the worker would block on acquire forever and never finish.
            held->release.release();
        }
        PhotoPicker::setShared(nullptr);
        CameraAccess::setShared(nullptr);
        CameraPicker::setShared(nullptr);
        UrlOpener::setShared(nullptr);
        TextRecognizer::setShared(nullptr);
    }

    void show(const DeviceProfile &profile = DeviceProfile::phone())
    {
        // Each call builds a new window in place of the previous one, and screen then points at
        // the new scanner.
        window = std::make_unique<Window>(profile);
        screen = new RecordingScanner;
        window->setRootViewController(new BaseNavigationController(screen));
        window->show();
    }

    void recognizeAs(std::optional<QStringList> lines)
    {
        // The test keeps its own shared_ptr so it can read pictures(), languageCodes() and the
        // thread flag after the scanner used the recognizer.
        recognizer = std::make_shared<FakeTextRecognizer>(std::move(lines));
        TextRecognizer::setShared(recognizer);
    }

    // The library "picks" this picture, as a file the real picker would read.
    void pickFromLibrary(const QImage &image)
    {
        const QString file = files.filePath(u"page.png"_s);
        // Saved as PNG under the same name each time, overwriting the previous picture.
        ASSERT_TRUE(image.save(file));
        photoPicker->pickedFile = file;
    }

    // The source sheet, and one of its actions tapped.
    void scanFrom(const char *sourceKey)
    {
        screen->showScanSourceSheet();
        auto *sheet = qobject_cast<AlertController *>(screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        // Actions are tapped by localized title, so the key must name one of the sheet's actions.
        sheet->tap(text(sourceKey));
    }

    ImageCropViewController *presentedCrop() const
    {
        // Null while nothing, or something other than the crop screen, is presented.
        return qobject_cast<ImageCropViewController *>(screen->presentedViewController());
    }

    ImageCropViewController *waitForCrop() const
    {
        // Polls for up to five seconds while processing events, because the crop screen appears
        // only after the picker's answer arrives.
        return QTest::qWaitFor([this] { return presentedCrop() != nullptr; }, 5000) ? presentedCrop()
                                                                                    : nullptr;
    }

    // Done on the crop screen, then the reading to its end.
    void confirmCrop(ImageCropViewController *crop) const
    {
        ASSERT_NE(crop, nullptr);
        QTest::mouseClick(crop->view()->findChild<QWidget *>(u"cropDoneButton"_s), Qt::LeftButton);
        // Waits until the crop screen is gone, the overlay is down and the recognizer got a
        // picture; then the posted results are delivered so the hook has run.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return !presentedCrop() && !ProgressOverlay::current() && recognizerRan(); }, 5000));
        QCoreApplication::sendPostedEvents();
    }

    // With no FakeTextRecognizer installed, as in the held case, there are no pictures to wait
    // for, so this counts as done.
    bool recognizerRan() const { return !recognizer || !recognizer->pictures().isEmpty(); }

    AlertController *shownAlert() const
    {
        return qobject_cast<AlertController *>(screen->presentedViewController());
    }

    InstantAnimations instant;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    FakePhotoPicker *photoPicker = nullptr;
    FakeCameraAccess *cameraAccess = nullptr;
    FakeCameraPicker *cameraPicker = nullptr;
    FakeUrlOpener *urlOpener = nullptr;
    std::shared_ptr<FakeTextRecognizer> recognizer;
    std::shared_ptr<HeldRecognizer> held;
    QTemporaryDir files;
    std::unique_ptr<Window> window;
    RecordingScanner *screen = nullptr;
};

} // namespace

TEST_F(TextScannerTest, ThreeLinesReachTheHookOnceJoinedByLineFeedsThenTheEventNamesTheSource)
{
    const struct
    {
        const char *sheetAction;
        TextScannerViewController::ImageSelectionSource source;
        QString rawValue;
    } sources[] = {
        {"scanText.photoLibrary", TextScannerViewController::ImageSelectionSource::library, u"Library"_s},
        {"scanText.camera", TextScannerViewController::ImageSelectionSource::camera, u"Camera"_s},
    };
    for (const auto &[sheetAction, source, rawValue] : sources) {
        SCOPED_TRACE(rawValue.toStdString());
        show();
        // The recorder outlives each show(), so its log is cleared per pass.
        analytics->logged.clear();
        // A fresh recognizer per pass, so pictures() counts only this scan.
        recognizeAs(QStringList{u"first line"_s, u"second line"_s, u"third line"_s});
        // Both sources are primed, so whichever one the sheet action picks yields a 640 by 480
        // picture.
        pickFromLibrary(picture(QSize(640, 480)));
        cameraPicker->picture = picture(QSize(640, 480));

        scanFrom(sheetAction);
        confirmCrop(waitForCrop());

        EXPECT_EQ(screen->scanned, QStringList{u"first line\nsecond line\nthird line"_s});
        EXPECT_EQ(screen->overlayShownAtScan, QList<bool>{false});
        // The screen keeps the chosen source and the picked image at full size; only the picture
        // handed to the recognizer may be scaled.
        EXPECT_EQ(screen->imageSource(), source);
        EXPECT_EQ(screen->image().size(), QSize(640, 480));
        // The sheet logs textScanButtonClicked without parameters; textScanned carries the source
        // under Image Source, as "Library" or "Camera".
        ASSERT_EQ(analytics->events(), (QList<Event>{Event::textScanButtonClicked, Event::textScanned}));
        EXPECT_FALSE(analytics->logged.first().parameters.has_value());
        EXPECT_EQ(analytics->logged.last().parameters, AnalyticsParameters({{u"Image Source"_s, rawValue}}));
        EXPECT_EQ(recognizer->pictures().size(), 1);
        // The read ran off the GUI thread and asked for en-US.
        EXPECT_FALSE(recognizer->ranOnGuiThread());
        EXPECT_EQ(recognizer->languageCodes(), QStringList{u"en-US"_s});
        EXPECT_EQ(shownAlert(), nullptr);
    }
    // The camera pass runs last, so these are the texts its picker was given.
    EXPECT_EQ(cameraPicker->shownTexts->cancel, text("Cancel"));
    EXPECT_EQ(cameraPicker->shownTexts->unavailable, text("scanText.noCamera"));
}

// Nothing read, only empty lines, or a recognizer that fails: no hook and no event; only
// the failure says so.
TEST_F(TextScannerTest, EmptyOrFailedReadingsChangeNothing)
{
    const struct
    {
        const char *name;
        std::optional<QStringList> lines;
        bool alert;
    } readings[] = {
        {"no lines", QStringList(), false},
        {"only empty lines", QStringList{QString(), u"  "_s, QString()}, false},
        {"the recognizer fails", std::nullopt, true},
    };
    // "  " counts as empty, just like QString(). Only a nullopt from the recognizer is a failure,
    // and only that case shows the Warning alert.
    for (const auto &[name, lines, alert] : readings) {
        SCOPED_TRACE(name);
        show();
        analytics->logged.clear();
        recognizeAs(lines);
        cameraPicker->picture = picture(QSize(64, 64));
        // openCamera skips the sheet and goes straight to the access check and the picker.
        screen->openCamera();
        confirmCrop(waitForCrop());

        EXPECT_TRUE(screen->scanned.isEmpty());
        EXPECT_FALSE(analytics->events().contains(Event::textScanned));
        if (alert) {
            ASSERT_NE(shownAlert(), nullptr);
            EXPECT_EQ(shownAlert()->alertTitle(), text("Warning"));
            EXPECT_EQ(shownAlert()->message(), text("request.error.somethingWentWrong"));
        } else {
            EXPECT_EQ(shownAlert(), nullptr);
        }
    }
}

TEST_F(TextScannerTest, ReadsOffTheGuiThreadUnderTheLoadingOverlay)
{
    show();
    held = std::make_shared<HeldRecognizer>();
    TextRecognizer::setShared(held);
    // With the fake recognizer dropped, recognizerRan() has nothing to check; this test waits on
    // the semaphores instead.
    recognizer.reset();
    cameraPicker->picture = picture(QSize(64, 64));
    screen->openCamera();
    ImageCropViewController *crop = waitForCrop();
    ASSERT_NE(crop, nullptr);
    QTest::mouseClick(crop->view()->findChild<QWidget *>(u"cropDoneButton"_s), Qt::LeftButton);

    // started becomes available once the worker is inside recognizeLines.
    ASSERT_TRUE(QTest::qWaitFor([this] { return held->started.available() > 0; }, 5000));
    QCoreApplication::sendPostedEvents(); // the GUI thread is free meanwhile
    // While the read is held, the overlay is up with the loading text and a dimming widget in the
    // window.
    ASSERT_NE(ProgressOverlay::current(), nullptr);
    EXPECT_EQ(ProgressOverlay::current()->status(), text("loading.defaultText"));
    EXPECT_NE(window->findChild<QWidget *>(u"progressOverlayDimming"_s), nullptr);
    EXPECT_EQ(screen->presentedViewController(), nullptr) << "the crop screen is gone first";
    EXPECT_TRUE(screen->scanned.isEmpty());

    // Letting the read end delivers "held" to the hook, with the overlay already gone.
    held->release.release();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !screen->scanned.isEmpty(); }, 5000));
    EXPECT_EQ(screen->scanned, QStringList{u"held"_s});
    EXPECT_EQ(screen->overlayShownAtScan, QList<bool>{false});
}

// The crop screen's rectangle is what is read; a picture longer than the bound is
// scaled down first, keeping its shape. (A finger cuts a wide picture only to a few
// dozen pixels; the read height may be off by the same share.)
TEST_F(TextScannerTest, ReadsTheCropScaledDownToTheBound)
{
    const struct
    {
        const char *name;
        QSize picture;
        bool cutLeftHalf;
        QSize read;
        int heightTolerance;
    } cases[] = {
        {"a long picture, uncut", {8000, 1000}, false, {4000, 500}, 0},
        {"the right half of a longer one", {16000, 1000}, true, {4000, 500}, 3},
        {"a small picture", {1200, 900}, false, {1200, 900}, 0},
    };
    // Traces: 8000x1000 halves to 4000x500. 16000x1000 cut to its right half is 8000x1000, also
    // halved to 4000x500. 1200x900 is read unchanged.
    for (const auto &[name, size, cutLeftHalf, read, heightTolerance] : cases) {
        SCOPED_TRACE(name);
        show();
        recognizeAs(QStringList{u"text"_s});
        cameraPicker->picture = picture(size);
        screen->openCamera();
        ImageCropViewController *crop = waitForCrop();
        ASSERT_NE(crop, nullptr);
        if (cutLeftHalf) {
            CropAreaView *area = crop->cropArea();
            const QRectF frame = area->pictureFrame();
            // Drags from the picture's left edge at mid height to its centre, moving the crop's
            // left side to the middle.
            const QPoint edge(qRound(frame.left()), qRound(frame.center().y()));
            QTest::mousePress(area, Qt::LeftButton, {}, edge);
            QTest::mouseMove(area, QPoint(qRound(frame.center().x()), edge.y()));
            QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(qRound(frame.center().x()), edge.y()));
        }
        confirmCrop(crop);
        ASSERT_EQ(recognizer->pictures().size(), 1);
        EXPECT_EQ(recognizer->pictures().first().width(), read.width());
        EXPECT_NEAR(recognizer->pictures().first().height(), read.height(), heightTolerance);
    }
}

TEST_F(TextScannerTest, RefusedCameraShowsThePermissionAlertWhoseFirstButtonOpensTheAppSettings)
{
    for (const bool settingsCanOpen : {true, false}) {
        SCOPED_TRACE(settingsCanOpen ? "the settings page opens" : "no settings page here");
        show();
        CallLog::shared().clear();
        // Refused access makes the camera action show the permission alert instead of the picker.
        cameraAccess->status = CameraAccess::Status::denied;
        urlOpener->opensAppSettings = settingsCanOpen;
        scanFrom("scanText.camera");
        ASSERT_TRUE(QTest::qWaitFor([this] { return shownAlert() != nullptr; }, 5000));

        AlertController *alert = shownAlert();
        EXPECT_EQ(alert->style(), AlertController::Style::alert);
        EXPECT_TRUE(alert->alertTitle().isEmpty());
        EXPECT_EQ(alert->message(), text("scanText.needPermission"));
        ASSERT_EQ(alert->actions().size(), 2);
        EXPECT_EQ(alert->actions().at(0).title, text("profile.screenTitle"));
        EXPECT_EQ(alert->actions().at(0).style, AlertController::ActionStyle::defaultStyle);
        EXPECT_EQ(alert->actions().at(1).title, text("Cancel"));
        EXPECT_EQ(alert->actions().at(1).style, AlertController::ActionStyle::cancel);

        alert->tap(text("profile.screenTitle"));
        // The access request is logged either way; the settings URL opens only when the opener
        // reports it can.
        const QStringList expected = settingsCanOpen
                                         ? QStringList{u"cameraAccess.request"_s, u"open(app-settings:)"_s}
                                         : QStringList{u"cameraAccess.request"_s};
        EXPECT_EQ(CallLog::shared().calls(), expected);
        // Where the page cannot open, the user hears so instead of nothing.
        ViewController *root = window->rootViewController();
        // The url.cannotOpen alert is looked for on the window's root controller, not on the
        // scanner screen.
        auto *told = qobject_cast<AlertController *>(root->presentedViewController());
        EXPECT_EQ(told ? told->message() : QString(), settingsCanOpen ? QString() : text("url.cannotOpen"));
    }
}

// Only a refusal asks for the permission; without a camera the camera screen says there
// is none, which no permission would change.
TEST_F(TextScannerTest, CameraOpensUnlessRefusedAndWithoutOneSaysSoInPlaceOfThePermissionAlert)
{
    const struct
    {
        const char *name;
        CameraAccess::Status status;
        bool opensCamera;
    } cases[] = {
        {"no camera", CameraAccess::Status::noCamera, true},
        {"refused", CameraAccess::Status::denied, false},
        {"granted", CameraAccess::Status::granted, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        show();
        CallLog::shared().clear();
        // Reset each pass so a value left from the previous case cannot satisfy this case's
        // checks.
        cameraPicker->shownTexts.reset();
        // No picture, so the picker closes empty and no crop screen follows.
        cameraPicker->picture = std::nullopt;
        cameraAccess->status = c.status;
        scanFrom("scanText.camera");
        // Waits for whichever comes first: an alert, or the picker being presented.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return shownAlert() || CallLog::shared().calls().contains(u"cameraPicker.present"_s); },
            5000));
        EXPECT_EQ(CallLog::shared().calls().contains(u"cameraPicker.present"_s), c.opensCamera);
        AlertController *alert = shownAlert();
        EXPECT_EQ(alert ? alert->message() : QString(),
                  c.opensCamera ? QString() : text("scanText.needPermission"));
        // Even without a camera the picker is presented, carrying the noCamera text to show.
        if (c.opensCamera) {
            ASSERT_TRUE(cameraPicker->shownTexts.has_value());
            EXPECT_EQ(cameraPicker->shownTexts->unavailable, text("scanText.noCamera"));
        }
    }
}

TEST_F(TextScannerTest, CancelledPickingOrCroppingEndsTheScanAndAnUnreadablePictureSaysSo)
{
    show();
    cameraPicker->picture = std::nullopt; // the camera is closed without a picture
    screen->openCamera();
    QCoreApplication::sendPostedEvents(); // the access answer, then the camera's
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(CallLog::shared().calls().contains(u"cameraPicker.present"_s));
    // Closing the camera without a picture leaves nothing presented.
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    cameraPicker->picture = picture(QSize(64, 64)); // the crop screen is cancelled
    screen->openCamera();
    ImageCropViewController *crop = waitForCrop();
    ASSERT_NE(crop, nullptr);
    QTest::mouseClick(crop->view()->findChild<QWidget *>(u"cropCancelButton"_s), Qt::LeftButton);
    // Cancelling the crop dismisses it without reading.
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // Library files that are no picture: text, and a FIFO, whose open would wait for a
    // writer that never comes.
    const QString notAPicture = files.filePath(u"notes.png"_s);
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("just text") > 0);
    file.close();
    const QString fifo = files.filePath(u"fifo.png"_s);
    // mkfifo returns 0 on success; the FIFO is readable and writable by its owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &picked : {notAPicture, fifo}) {
        SCOPED_TRACE(picked.toStdString());
        photoPicker->pickedFile = picked;
        screen->openPhotoLibrary();
        ASSERT_TRUE(QTest::qWaitFor([this] { return shownAlert() != nullptr; }, 5000));
        EXPECT_EQ(shownAlert()->message(), text("request.error.somethingWentWrong"));
        // Dismissing the alert lets the next pass present its own.
        screen->dismiss(false);
    }

    // openCamera and openPhotoLibrary bypass the sheet, so no event is expected, and nothing
    // reached the recognizer or the hook.
    EXPECT_TRUE(recognizer->pictures().isEmpty());
    EXPECT_TRUE(screen->scanned.isEmpty());
    EXPECT_TRUE(analytics->logged.isEmpty());
}

TEST_F(TextScannerTest, TheSheetOffersCameraLibraryCancelAndOnATabletPointsUpAboveTheBottom)
{
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        const bool tablet = profile.kind == DeviceProfile::Kind::tablet;
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        show(profile);
        analytics->logged.clear();
        screen->showScanSourceSheet();
        auto *sheet = qobject_cast<AlertController *>(screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        // An untitled action sheet offering camera, library and cancel, in that order.
        EXPECT_EQ(sheet->style(), AlertController::Style::actionSheet);
        EXPECT_TRUE(sheet->alertTitle().isEmpty());
        EXPECT_TRUE(sheet->message().isEmpty());
        QStringList titles;
        for (const AlertController::Action &action : sheet->actions()) {
            titles << action.title;
        }
        EXPECT_EQ(titles,
                  (QStringList{text("scanText.camera"), text("scanText.photoLibrary"), text("Cancel")}));
        EXPECT_EQ(sheet->actions().last().style, AlertController::ActionStyle::cancel);
        // Only on a tablet is the sheet a popover.
        EXPECT_EQ(sheet->isPopover(), tablet);
        if (tablet) {
            const QWidget *view = screen->view();
            EXPECT_EQ(sheet->popoverAnchor()->sourceView, view);
            // The anchor is a zero-size rect at the view's horizontal centre, 300 above its
            // bottom; a 768 by 1024 view gives the point (384, 724).
            EXPECT_EQ(sheet->popoverAnchor()->sourceRect,
                      QRectF(QPointF(view->width() * 0.5, view->height() - 300), QSizeF()));
        }
        // Asking for the sheet counts, even when it is cancelled.
        sheet->tap(text("Cancel"));
        EXPECT_EQ(analytics->events(), QList<Event>{Event::textScanButtonClicked});
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
}
