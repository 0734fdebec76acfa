/*
 * Puts the app's tab bar in a shown window, with a ScriptedServer as its backend that answers
 * every request with a small one-picture reply, and checks that the generate screen and a result
 * page's regenerate take the same generation road with different options. The backend's address
 * reaches the app through the VESK_BACKEND_URL environment variable, set in SetUp and cleared in
 * TearDown. The single test runs four rows: either screen, each with or without a file-size limit
 * that stops the reference picture's copy. Each row resets the stored artworks and counters,
 * writes a fresh reference picture and starts one generation. It then compares the logged events,
 * the daily count and the stored artworks, and checks whether an alert or the new artwork shows.
 */
#include "App/HomeTabBarController.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "FileSizeLimit.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/ReferenceImageFile.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/ExpandableImagePickerView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "ScriptedServer.h"
#include "TestPictures.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using ImagePage = GenerationResultViewController<ImageToImageUserArtModel>;

// Builds one artifact holding an 8×8 noise JPEG in base64, with seed 5 and finishReason SUCCESS;
// SetUp gives it as the answer for every request of the test.
QByteArray smallReply()
{
    return R"({"artifacts":[{"base64":")" +
           TestPictures::bytesOf(TestPictures::noise(8, 8), "JPEG").toBase64() +
           R"(","seed":5,"finishReason":"SUCCESS"}]})";
}

// Both screens that generate, on the tab bar of the app after its first launch: the
// generate screen, and a result page it shows.
class RoadOptions : public testing::Test
{
protected:
    // The backend URL is put in the environment before the window is shown, so any request the
    // screens send already goes to the scripted server.
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8());
        server.answer(200, smallReply());
        window.setRootViewController(new BaseNavigationController(home));
        window.show();
    }
    void TearDown() override { qunsetenv("VESK_BACKEND_URL"); }

    // The first tab is a navigation controller whose top is the generate screen; the dynamic_cast
    // result is dereferenced unchecked, so nothing may be pushed over that screen.
    GenerateViewController &screen() const
    {
        auto *navigation = qobject_cast<NavigationController *>(home->viewControllers().value(0));
        return *dynamic_cast<GenerateViewController *>(navigation->topViewController());
    }
    // What the generate screen shows over itself: a result page or an alert.
    ViewController *shown() const { return screen().presentedViewController(); }

    InstantAnimations instant;
    Window window;
    HomeTabBarController *home = new HomeTabBarController;
    ScriptedServer server;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

} // namespace

// The road is one; where the screens differ is explicit: the events they log, whether a
// reply whose reference picture could not be kept still counts, and where the result shows
// (a new page, or the same page now showing the new artwork).
TEST_F(RoadOptions, EachScreenTakesTheRoadWithItsOwnOptions)
{
    // A full disk for the reference picture's copy only: the reply's picture and the
    // records are much smaller than the limit.
    constexpr rlim_t copyFails = 64 * 1024;
    // One row per screen and outcome: counted is the expected daily request count, and stored is
    // the number of image artworks afterwards. Regeneration rows start with one earlier artwork
    // already stored. So "regeneration, stored" expects 2 (earlier plus new), and its failed copy
    // expects 1 with a count of 0. A failed copy on the generate screen still counts 1 but stores
    // 0.
    const struct
    {
        const char *what;
        bool regeneration;
        bool failedCopy;
        QList<Event> events;
        qint64 counted;
        qsizetype stored; // image artworks stored afterwards
        bool showsNewArtwork;
    } rows[] = {
        {"generate screen, stored",
         false,
         false,
         {Event::generateArtClicked, Event::requestSent, Event::artPageOpened, Event::requestAnswered},
         1,
         1,
         true},
        {"generate screen, copy failed",
         false,
         true,
         {Event::generateArtClicked, Event::requestSent, Event::requestAnswered},
         1,
         0,
         false},
        {"regeneration, stored",
         true,
         false,
         {Event::regenarateClicked, Event::regenerateRequestSent, Event::answerRegenerated},
         1,
         2,
         true},
        {"regeneration, copy failed",
         true,
         true,
         {Event::regenarateClicked, Event::regenerateRequestSent},
         0,
         1,
         false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Takes away whatever the previous row left presented, a result page or an alert, so that
        // shown() starts out null.
        screen().dismiss(false);
        // Empties the image artworks and zeroes both counters, so each row's expected numbers
        // start from nothing.
        GlobalVarManager::imageToImageArtModels.setWrappedValue({});
        GlobalVarManager::dailyRequestCount.setWrappedValue(0);
        GlobalVarManager::successfulAnswerCount.setWrappedValue(0);
        ASSERT_EQ(ReferenceImageFile::write(TestPictures::noise(400, 300)),
                  ReferenceImageFile::Writing::written);
        // The 400×300 noise picture must be larger than copyFails, or the limit would not stop its
        // copy and the failed-copy rows would prove nothing.
        ASSERT_GT(QFileInfo(ReferenceImageFile::url().toLocalFile()).size(), qint64(copyFails));
        ImagePage *page = nullptr;
        ImageToImageUserArtModel earlier;
        // A regeneration needs an earlier artwork whose input picture is a copy of the reference
        // file. That artwork is stored, then shown on a result page presented over the generate
        // screen.
        if (row.regeneration) {
            earlier.id = QUuid::createUuid();
            earlier.request.textPrompts = {Prompt{u"the same in winter"_s, 1.0}};
            earlier.request.imageName = JsonForm::fromUuid(QUuid::createUuid()) + u".jpg"_s;
            earlier.request.width = 1024;
            earlier.request.height = 1024;
            ASSERT_TRUE(QFile::copy(ReferenceImageFile::url().toLocalFile(),
                                    earlier.request.inputImageURL().toLocalFile()));
            ASSERT_TRUE(GlobalVarManager::insert(earlier).result());
            page = new ImagePage(std::make_unique<GenerationResultViewModel<ImageToImageUserArtModel>>(
                earlier, false, std::make_unique<TextToImageService>(),
                std::make_unique<ImageToImageService>()));
            screen().present(new NavigationController(page), false);
        } else {
            screen().imageInputView()->setImage(ReferenceImageFile::url());
            screen().promptInputView()->setText(u"the same in winter"_s);
        }
        // Only events logged from here on are compared, so setting up the row leaves no trace in
        // them.
        analytics->logged.clear();
        // Remembered so that an alert shown during this row can be told apart from one shown in an
        // earlier row.
        const AlertController *alertBefore = AlertController::lastShown();
        AlertController *alert = nullptr;
        {
            // The limit only exists inside this block when the row asks for a failed copy, so the
            // checks below run without it.
            std::optional<FileSizeLimit> fullDisk;
            if (row.failedCopy) {
                fullDisk.emplace(copyFails);
            }
            if (row.regeneration) {
                page->viewModel().regenerate();
                // The wait ends when either a new alert appears or the page's artwork id moves
                // away from the earlier one; it gives up after 10 seconds.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        alert = AlertController::lastShown() != alertBefore ? AlertController::lastShown()
                                                                            : nullptr;
                        return alert || page->viewModel().artModel().id != earlier.id;
                    },
                    10000));
            } else {
                // The generate screen presents either a navigation controller holding the result
                // page or an alert; the dynamic_cast gives null for the page.
                screen().generateTapped();
                ASSERT_TRUE(QTest::qWaitFor([&] { return shown() != nullptr; }, 10000));
                alert = dynamic_cast<AlertController *>(shown());
            }
        }

        // The whole event sequence must match, so any missing, extra or reordered event fails the
        // row.
        EXPECT_EQ(analytics->events(), row.events);
        EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), row.counted);
        const QList<ImageToImageUserArtModel> stored =
            GlobalVarManager::imageToImageArtModels.wrappedValue().values();
        EXPECT_EQ(stored.size(), row.stored);
        // Rows that show no new artwork must end in the generic alert; continue skips the page
        // checks that follow.
        if (!row.showsNewArtwork) {
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->message(), localizedString(u"request.error.somethingWentWrong"_s));
            continue;
        }
        EXPECT_EQ(alert, nullptr);
        // The new artwork is the stored one whose id differs from the earlier artwork's.
        const auto isNew = [&](const ImageToImageUserArtModel &artwork) { return artwork.id != earlier.id; };
        const auto newArtwork = std::find_if(stored.begin(), stored.end(), isNew);
        ASSERT_NE(newArtwork, stored.end());
        // Where the result shows: the generate screen opens a page for it; the result page
        // shows it in place of the earlier artwork and counts it as a new result.
        ImagePage *showing = row.regeneration
                                 ? page
                                 : dynamic_cast<ImagePage *>(
                                       qobject_cast<NavigationController *>(shown())->topViewController());
        ASSERT_NE(showing, nullptr);
        EXPECT_EQ(showing->viewModel().artModel().id, newArtwork->id);
        // Zeroed at the start of the row, so 1 means this row's reply was counted as a successful
        // answer exactly once.
        EXPECT_EQ(GlobalVarManager::successfulAnswerCount.wrappedValue(), 1);
    }
}
