#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppLinks.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/Onboarding/Loading/OnboardingLoadingViewController.h"
#include "Scenes/Onboarding/OnboardingPageLayout.h"
#include "Scenes/Onboarding/StartPage/StartPageViewController.h"
#include "Scenes/Onboarding/Tutorial/TutorialCollectionViewCell.h"
#include "Scenes/Onboarding/Tutorial/TutorialViewController.h"
#include "fakes/CallLog.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeUrlOpener.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A first-launch page at the root of a stack without a bar, in a window of the device.
class FirstLaunchPage
{
public:
    explicit FirstLaunchPage(ViewController *page, const DeviceProfile &profile = DeviceProfile::phone())
        : window(profile)
        , navigation(new BaseNavigationController(page))
    {
        AppColors::registerNamedColors();
        navigation->setNavigationBarHidden(true);
        window.setRootViewController(navigation);
        window.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QRect frameOf(const QWidget *view) const
    {
        return QRect(view->mapTo(&window, QPoint(0, 0)), view->size());
    }

    Window window;
    BaseNavigationController *navigation;
};

TutorialViewController *newTutorial()
{
    auto *tutorial = new TutorialViewController;
    tutorial->viewModel = std::make_shared<TutorialViewControllerViewModel>();
    return tutorial;
}

class OnboardingPages : public testing::Test
{
protected:
    void SetUp() override { analytics = RecordingAnalyticsService::install(); }

    InstantAnimations instant;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

} // namespace

// The picture follows the screen's height; the button's sizes grow with the layout scale.
TEST_F(OnboardingPages, StartPageLayoutOnPhoneAndTablet)
{
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        SCOPED_TRACE(profile.size.height());
        auto *start = new StartPageViewController;
        FirstLaunchPage page(start, profile);
        const qreal scale = profile.kind == DeviceProfile::Kind::tablet ? profile.layoutScale : 1.0;

        const QRect picture = page.frameOf(start->startImageView());
        EXPECT_EQ(picture.top(), profile.safeArea.top() + 30);
        EXPECT_EQ(picture.width(), profile.size.width());
        EXPECT_NEAR(picture.height(), profile.size.height() * 425.0 / 844.0 - 30.0, 1.0);

        const QRect button = page.frameOf(start->continueButton());
        EXPECT_NEAR(button.width(), 310 * scale, 1.0);
        EXPECT_NEAR(button.height(), 55 * scale, 1.0);
        EXPECT_NEAR(button.center().x(), profile.size.width() / 2, 1);
        EXPECT_EQ(button.bottom() + 1, profile.size.height() - profile.safeArea.bottom() - 16);

        // The notice stays clear of the button, so both links can be tapped.
        const QRect notice = page.frameOf(start->conditionAndPolicyLabel());
        EXPECT_EQ(notice.bottom() + 1, button.top() - 16);
        EXPECT_EQ(notice.left(), button.left());
        EXPECT_EQ(notice.width(), button.width());
    }
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::getStartedPageOpened, Event::getStartedPageOpened}));
}

TEST_F(OnboardingPages, LegalNoticeLinksTheFirstOccurrenceOfEachPhrase)
{
    const QUrl terms(u"https://terms.example"_s);
    const QUrl privacy(u"https://privacy.example"_s);
    const struct
    {
        const char *what;
        QString sentence;
        QString html;
    } cases[] = {
        {"both phrases", u"Agree to Terms and Privacy."_s,
         u"Agree to <a href=\"https://terms.example\"%1>Terms</a> and <a href=\"https://privacy.example\"%1>Privacy</a>."_s},
        {"only the first occurrence", u"Terms, Terms and Privacy"_s,
         u"<a href=\"https://terms.example\"%1>Terms</a>, Terms and <a href=\"https://privacy.example\"%1>Privacy</a>"_s},
        {"a phrase the translation lacks", u"Agree to Privacy."_s,
         u"Agree to <a href=\"https://privacy.example\"%1>Privacy</a>."_s},
        {"markup in the translation stays text", u"<b>Terms</b> & Privacy"_s,
         u"&lt;b&gt;<a href=\"https://terms.example\"%1>Terms</a>&lt;/b&gt; &amp; <a href=\"https://privacy.example\"%1>Privacy</a>"_s},
    };
    const QString style =
        u" style=\"color: %1; text-decoration: underline;\""_s.arg(AppColors::secondaryTextColor().name());
    for (const auto &c : cases) {
        EXPECT_EQ(
            StartPageViewController::legalNotice(c.sentence, {{u"Terms"_s, terms}, {u"Privacy"_s, privacy}}),
            QString(c.html).replace(u"%1"_s, style))
            << c.what;
    }
}

TEST_F(OnboardingPages, NoticeLinksOpenOutsideTheApp)
{
    UrlOpener::setShared(std::make_unique<FakeUrlOpener>());
    CallLog::shared().clear();
    auto *start = new StartPageViewController;
    FirstLaunchPage page(start);
    emit start->conditionAndPolicyLabel()->linkActivated(AppLinks::privacyPolicy());
    EXPECT_EQ(CallLog::shared().calls(), QStringList{u"open(%1)"_s.arg(AppLinks::privacyPolicy())});
    UrlOpener::setShared(nullptr);
}

TEST_F(OnboardingPages, StartButtonPushesOneTutorialWhateverTheTaps)
{
    auto *start = new StartPageViewController;
    FirstLaunchPage page(start);
    EXPECT_FALSE(page.navigation->isInteractivePopEnabled());
    start->continueTapped();
    start->continueTapped();
    ASSERT_EQ(page.navigation->viewControllers().size(), 2);
    EXPECT_NE(qobject_cast<TutorialViewController *>(page.navigation->topViewController()), nullptr);
    // There is no way back to the start page.
    EXPECT_FALSE(page.navigation->goBack());
    EXPECT_EQ(page.navigation->viewControllers().size(), 2);
}

TEST_F(OnboardingPages, TutorialWalksItsPagesOnlyForward)
{
    TutorialViewController *tutorial = newTutorial();
    FirstLaunchPage page(tutorial);
    ASSERT_TRUE(tutorial->currentIndexPath().has_value());
    EXPECT_EQ(tutorial->currentIndexPath()->item, 0);
    EXPECT_EQ(analytics->events(), QList<Event>{Event::tutorialStepOneOpened});
    EXPECT_EQ(tutorial->instructionsPageControl()->numberOfPages(), 3);

    tutorial->continueTapped();
    EXPECT_EQ(tutorial->currentIndexPath()->item, 1);
    EXPECT_EQ(tutorial->instructionsPageControl()->currentPage(), 1);
    tutorial->continueTapped();
    EXPECT_EQ(tutorial->currentIndexPath()->item, 2);
    EXPECT_EQ(analytics->events(), (QList<Event>{Event::tutorialStepOneOpened, Event::tutorialStepTwoOpened,
                                                 Event::tutorialStepThreeOpened}));
    // The dots stay above the button.
    EXPECT_EQ(page.frameOf(tutorial->instructionsPageControl()).bottom() + 1,
              page.frameOf(tutorial->continueButton()).top() - 32);
}

// The title's insets grow with the layout scale, the text's do not; both are measured
// from the page's sides. The logo's lower band is empty, so the start page's text rises
// into it; a tutorial title's last line would be covered, so the text stays below it.
TEST_F(OnboardingPages, TitleAndTextStandAtTheirInsetsAndGaps)
{
    Fonts::load();
    const struct
    {
        const char *what;
        bool tutorial;
        DeviceProfile profile;
        qreal descriptionGap; // the text's top below the title's bottom
    } cases[] = {
        {"start page on a phone", false, DeviceProfile::phone(), -12},
        {"start page on a tablet", false, DeviceProfile::tablet(), -12},
        {"tutorial on a phone", true, DeviceProfile::phone(), 12},
        {"tutorial on a tablet", true, DeviceProfile::tablet(), 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const qreal scale = c.profile.kind == DeviceProfile::Kind::tablet ? c.profile.layoutScale : 1.0;
        ViewController *screen =
            c.tutorial ? static_cast<ViewController *>(newTutorial()) : new StartPageViewController;
        FirstLaunchPage page(screen, c.profile);
        const QWidget *side = screen->view();
        const QWidget *title = nullptr;
        const QWidget *description = nullptr;
        if (c.tutorial) {
            const auto *cell = screen->view()->findChild<TutorialCollectionViewCell *>();
            ASSERT_NE(cell, nullptr);
            side = cell;
            title = cell->titleLabel();
            description = cell->descriptionLabel();
        } else {
            title = static_cast<StartPageViewController *>(screen)->titleImageView();
            description = static_cast<StartPageViewController *>(screen)->descriptionLabel();
        }
        const QRect sides = page.frameOf(side);
        const QRect titleFrame = page.frameOf(title);
        const QRect descriptionFrame = page.frameOf(description);
        EXPECT_NEAR(titleFrame.left() - sides.left(), 46 * scale, 1.0);
        EXPECT_NEAR(sides.right() - titleFrame.right(), 46 * scale, 1.0);
        EXPECT_NEAR(descriptionFrame.left() - sides.left(), 74, 1.0);
        EXPECT_NEAR(sides.right() - descriptionFrame.right(), 74, 1.0);
        EXPECT_NEAR(descriptionFrame.top() - (titleFrame.bottom() + 1), c.descriptionGap, 1.0);
    }
}

TEST_F(OnboardingPages, LastTutorialPageLeadsToOneLoadingScreen)
{
    TutorialViewController *tutorial = newTutorial();
    FirstLaunchPage page(tutorial);
    tutorial->continueTapped();
    tutorial->continueTapped();
    // Counting would end the first launch at once with instant animations: let it wait.
    Animator::shared().setInstant(false);
    tutorial->continueTapped();
    // Tapped again while the page leaves: no second way out begins, now or later.
    Animator::shared().setRecording(true);
    tutorial->continueTapped();
    EXPECT_TRUE(Animator::shared().records().isEmpty());
    Animator::shared().setRecording(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.navigation->viewControllers().size() > 1; }, 5000));
    EXPECT_EQ(page.navigation->viewControllers().size(), 2);
    EXPECT_NE(qobject_cast<OnboardingLoadingViewController *>(page.navigation->topViewController()), nullptr);
    EXPECT_EQ(analytics->events().count(Event::tutorialPageClosed), 1);
}

TEST_F(OnboardingPages, LoadingCountsToAHundredThenSaysAllSet)
{
    Animator::shared().setRecording(true);
    auto *loading = new OnboardingLoadingViewController;
    // Shown in a stack whose end the test does not wait for: the count is stepped by hand.
    Animator::shared().setInstant(false);
    FirstLaunchPage page(loading);
    const auto title = [](qint64 value) {
        return localizedFormat(u"onboarding.prepare.title"_s, {QString::number(value)});
    };
    EXPECT_EQ(loading->titleLabel()->text(), title(0));
    EXPECT_EQ(analytics->events(), QList<Event>{Event::onboardingLoadingOpened});

    // The clock stands still: each step is scheduled at its distance from the start.
    Clock::setShared(std::make_unique<FakeClock>());
    Animator::shared().setInstant(true);
    Animator::shared().setRecording(true);
    loading->startLoading();
    EXPECT_EQ(loading->loadingValue(), 100);
    EXPECT_EQ(loading->titleLabel()->text(), title(100));
    loading->increaseValue(); // a step after the end
    EXPECT_EQ(loading->loadingValue(), 100);
    // Steps 2 to 100, due 0.075 s apart from the first: 7.425 s from 1 to 100. They are
    // the first delayed blocks; the animation's own play is no delayed block.
    QList<Animator::Record> records;
    for (const Animator::Record &record : Animator::shared().records()) {
        if (record.duration == 0.0 && records.size() < 99) {
            records.append(record);
        }
    }
    ASSERT_EQ(records.size(), 99);
    for (qsizetype step = 1; step <= records.size(); ++step) {
        EXPECT_DOUBLE_EQ(records.at(step - 1).delay, double(step) * 0.075) << step;
    }
    EXPECT_DOUBLE_EQ(records.last().delay, 7.425);
    Animator::shared().setRecording(false);
}

// After a stall the steps that are due run at once and the rest keep their times.
TEST_F(OnboardingPages, LoadingCountKeepsItsPaceAfterALateStep)
{
    auto clock = std::make_unique<FakeClock>();
    FakeClock *time = clock.get();
    Clock::setShared(std::move(clock));
    // Not shown, so no entrance starts a count of its own: the test starts it.
    OnboardingLoadingViewController screen;
    OnboardingLoadingViewController *loading = &screen;
    loading->view();
    Animator::shared().setInstant(false);
    const QDateTime start = time->moment;
    loading->startLoading();
    ASSERT_EQ(loading->loadingValue(), 1);
    // The app stood still for 0.4 s: steps 2 to 6 (due at 0.075 to 0.375 s) are late.
    time->moment = start.addMSecs(400);
    Animator::shared().setRecording(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loading->loadingValue() >= 2; }, 5000));
    EXPECT_EQ(loading->loadingValue(), 6);
    // Step 7 is due at 0.45 s, 0.05 s from now.
    const QList<Animator::Record> &records = Animator::shared().records();
    ASSERT_FALSE(records.isEmpty());
    EXPECT_NEAR(records.last().delay, 0.05, 1e-9);
    Animator::shared().setRecording(false);
    Animator::shared().setInstant(true);
}
