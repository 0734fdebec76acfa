/*
 * Drives the page that opens when a discover example is chosen, inside a real tab bar in a shown
 * window. The fixture builds the home tab bar, selects the discover tab and opens pages through
 * DiscoverViewController::openResult. Tests then read the page's info rows and picture, tap its
 * Try and Copy buttons, and check the generate tab, the clipboard, haptics and the recorded
 * analytics. A test that opens several pages in turn dismisses each one before opening the next.
 */
#include "../GenerationResult/ArtInfoRowTexts.h"
#include "App/HomeTabBarController.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/ToastLayer.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Persistence/AppSettings.h"
#include "Platform/Foundation/Haptics.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Records/Style.h"
#include "Scenes/Discover/DiscoverSampleArtModels.h"
#include "Scenes/Discover/DiscoverViewController.h"
#include "Scenes/DiscoverResult/DiscoverResultViewController.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/Generate/InputViews/Views/CategoryInputView.h"
#include "Scenes/Generate/InputViews/Views/TextInputView.h"
#include "Scenes/GenerationResult/InfoRows/InfoRowView.h"
#include "Scenes/GenerationResult/InfoRows/InlineInfoView.h"
#include "Scenes/GenerationResult/ResultImageView.h"
#include "fakes/RecordingAnalyticsService.h"
#include "fakes/RecordingHaptics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Looks up the localized text for a key, so expectations follow the current language instead of
// fixed English.
QString text(const char *key)
{
    return localizedString(QLatin1String(key));
}

// Examples are numbered from 1 in the sample list's order, so example(1) is the first.
TextToImageUserArtModel example(int number)
{
    return discoverSampleArtModels().at(number - 1);
}

// The discover tab in the app's tab bar, in a phone window, whose example pages are
// opened as a tap on a card opens them.
class DiscoverResultPage : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
        window.setRootViewController(new BaseNavigationController(home));
        window.show();
        home->setSelectedIndex(1);
        // Tab 1 holds a navigation controller whose top controller is the discover screen, and the
        // cast chain finds it there.
        discover = qobject_cast<DiscoverViewController *>(
            qobject_cast<NavigationController *>(home->viewControllers().value(1))->topViewController());
    }

    template <typename Art>
    DiscoverResultViewController<Art> *open(const Art &artwork, DiscoverViewController *from = nullptr)
    {
        DiscoverViewController *gallery = from ? from : discover;
        gallery->openResult(artwork);
        // openResult presents a navigation controller with the result page on top. Null comes back
        // if nothing is presented or the page has another type, and the tests assert on that.
        auto *navigation = qobject_cast<NavigationController *>(gallery->presentedViewController());
        return navigation ? dynamic_cast<DiscoverResultViewController<Art> *>(navigation->topViewController())
                          : nullptr;
    }
    GenerateViewController *generate() const
    {
        return qobject_cast<GenerateViewController *>(
            qobject_cast<NavigationController *>(home->viewControllers().value(0))->topViewController());
    }
    template <typename Page>
    static void tap(Page *page, const QString &button)
    {
        // Buttons are found by object name, and the click lands at the button's centre so it
        // counts as a real tap.
        auto *found = page->view()->template findChild<Button *>(button);
        ASSERT_NE(found, nullptr) << button.toStdString();
        QTest::mouseClick(found, Qt::LeftButton, {}, found->rect().center());
    }

    InstantAnimations instant;
    Window window;
    HomeTabBarController *home = new HomeTabBarController;
    DiscoverViewController *discover = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

} // namespace

TEST_F(DiscoverResultPage, TextExampleShowsItsPictureAndFourRows)
{
    const struct
    {
        int number;
        Style style;
        QString size;
        double heightPerWidth;
    } cases[] = {{12, Style::threeDModel, u"896 : 1152"_s, 1152.0 / 896.0},
                 {21, Style::noStyle, u"768 : 1344"_s, 1344.0 / 768.0}};
    for (const auto &c : cases) {
        auto *page = open(example(c.number));
        ASSERT_NE(page, nullptr) << c.number;
        // Four rows alternate with three separator dashes. The style row uses the style's picker
        // name, and the size row shows the canvas as width : height.
        EXPECT_EQ(rowTexts(page->artInfoStackView()),
                  (QStringList{text("generationResult.prompt"), u"—"_s,
                               text("generationResult.style") + u" = "_s + c.style.categoryInput().name,
                               u"—"_s, text("generationResult.iterations") + u" = 50"_s, u"—"_s,
                               text("generationResult.size") + u" = "_s + c.size}))
            << c.number;
        ResultImageView *picture = page->resultImageView();
        // Example 12 is 896 by 1152, so the picture view must be about 1.286 times as tall as it
        // is wide, within a pixel.
        EXPECT_NEAR(picture->height(), picture->width() * c.heightPerWidth, 1.0) << c.number;
        // The image is waited for rather than checked at once, since it may be set only after the
        // page is shown.
        ASSERT_TRUE(QTest::qWaitFor([picture] { return !picture->image().isNull(); })) << c.number;
        discover->dismiss(false);
    }
    // Opening and viewing pages logs no analytics event.
    EXPECT_TRUE(analytics->logged.isEmpty());
}

TEST_F(DiscoverResultPage, PictureWithoutAPositiveCanvasIsSquare)
{
    // A zero or negative width or height gives no usable proportion, so each of these canvases
    // must yield a square picture.
    for (const auto &[width, height] : {std::pair<qint64, qint64>{0, 1344}, {768, -1}, {0, 0}}) {
        TextToImageUserArtModel artwork = example(1);
        artwork.request.width = width;
        artwork.request.height = height;
        auto *page = open(artwork);
        ASSERT_NE(page, nullptr);
        EXPECT_NEAR(page->resultImageView()->height(), page->resultImageView()->width(), 1.0)
            << width << "x" << height;
        discover->dismiss(false);
    }
}

TEST_F(DiscoverResultPage, ImageArtworkAddsItsReferencePictureAndStrength)
{
    ImageToImageUserArtModel artwork;
    artwork.request.textPrompts = {Prompt{u"the same fox as a paper cut-out"_s, 1.0}};
    artwork.request.width = 1152;
    artwork.request.height = 896;
    artwork.request.imageName = u"input.jpg"_s;
    artwork.request.imageStrength = 0.35;
    auto *page = open(artwork);
    ASSERT_NE(page, nullptr);
    const QStringList rows = rowTexts(page->artInfoStackView());
    // Row i sits at index 2i, so indices 8 and 10 are the fifth and sixth rows, the two that an
    // image request adds.
    ASSERT_EQ(rows.size(), 11); // six rows, five separators
    EXPECT_EQ(rows.at(8), text("imagePicker.title"));
    EXPECT_EQ(rows.at(10), text("imagePicker.imageStrength") + u" = 0.35"_s);
}

TEST_F(DiscoverResultPage, TryHandsTheExampleToTheGenerateScreen)
{
    AppSettings::shared().setEnableHaptics(true);
    // Haptics are enabled first and replaced by a recorder. The recorder is kept through a raw
    // pointer, since ownership moves to setShared.
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    Haptics::setShared(std::move(recording));
    auto *page = open(example(6));
    ASSERT_NE(page, nullptr);

    tap(page, u"tryButton"_s);
    // Try dismisses the page, switches to tab 0 and fills the generate screen with example 6's
    // prompt and its neonPunk style.
    EXPECT_EQ(discover->presentedViewController(), nullptr);
    EXPECT_EQ(home->selectedIndex(), 0);
    EXPECT_EQ(generate()->promptInputView()->inputData().userInput,
              example(6).request.textPrompts.first().text);
    EXPECT_EQ(generate()->styleInputView()->selectedCategory()->name,
              Style(Style::neonPunk).categoryInput().name);
    EXPECT_EQ(haptics->played, QStringList{u"notification:success"_s});
    EXPECT_TRUE(analytics->logged.isEmpty()) << "trying logs nothing";
}

TEST_F(DiscoverResultPage, TryWithoutAGenerateScreenLeavesThePageOpen)
{
    // This discover screen sits in a window of its own, outside the tab bar, so Try finds no
    // generate screen to hand the example to.
    auto *alone = new DiscoverViewController;
    Window other;
    other.setRootViewController(new BaseNavigationController(alone));
    other.show();
    auto *page = open(example(6), alone);
    ASSERT_NE(page, nullptr);
    // Called directly rather than through a tap. The page stays presented and the tab bar's
    // generate screen keeps an empty prompt.
    page->tryTapped();
    EXPECT_NE(alone->presentedViewController(), nullptr);
    EXPECT_TRUE(generate()->promptInputView()->inputData().userInput.isEmpty());
}

TEST_F(DiscoverResultPage, CopyPutsThePromptOnTheClipboardAndLogsEachTap)
{
    auto *page = open(example(22));
    ASSERT_NE(page, nullptr);
    tap(page, u"copyButton"_s);
    tap(page, u"copyButton"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), example(22).request.textPrompts.first().text);
    EXPECT_NE(page->view()->findChild<ToastLayer *>(), nullptr);
    const AnalyticsParameters fromPage{{u"Source"_s, u"Discover Art Page"_s}};
    // Each tap logs promptCopyClicked with the Discover Art Page source, so two taps give two
    // events.
    ASSERT_EQ(analytics->events(), (QList<Event>{Event::promptCopyClicked, Event::promptCopyClicked}));
    EXPECT_EQ(analytics->logged.last().parameters, fromPage);
    discover->dismiss(false);

    // Without a prompt nothing is copied: the clipboard keeps its text and no toast says
    // otherwise; the tap is still logged.
    TextToImageUserArtModel withoutPrompt = example(22);
    withoutPrompt.request.textPrompts.clear();
    // Seeding the clipboard shows that a page without a prompt leaves it untouched rather than
    // clearing it.
    QGuiApplication::clipboard()->setText(u"kept"_s);
    page = open(withoutPrompt);
    ASSERT_NE(page, nullptr);
    tap(page, u"copyButton"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"kept"_s);
    EXPECT_EQ(page->view()->findChild<ToastLayer *>(), nullptr);
    // Three events in all: the two earlier copies plus this one, which is logged though nothing
    // was copied.
    EXPECT_EQ(analytics->events().size(), 3);
}
