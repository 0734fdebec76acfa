/*
 * Tests ScreenHelpers::showToast, which places a toast over a screen's view, raises it from just
 * below the view to rest above the bottom safe area while fading in, then sinks and fades it back
 * out before removing it. FrameLog records each frame the toast passes, with its alpha, and
 * `courseOf` works out where each toast should start and rest. Animator's recording shows each
 * animation's duration and delay. RootScreen makes a shown window whose root is one screen; child
 * screens are placed inside its view.
 */
#include "Common/Extension/ScreenToast.h"

#include "ClosingDelegate.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/PromptCopyTextInfo.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "CustomInfo.h"
#include "FrameLog.h"
#include "InstantAnimations.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <optional>

namespace {

class ScreenToastTest : public testing::Test
{
protected:
    void SetUp() override { AppColors::registerNamedColors(); }
    // Turns recording off even when an assertion ends a test early, before it can do so itself.
    void TearDown() override { Animator::shared().setRecording(false); }

    // Where a toast of this width-dependent height rests and where it comes from.
    struct Course
    {
        QRect below;
        QRect resting;
    };
    // The toast spans the view less a side inset on each side. Below, its top is at the view's
    // bottom; at rest, it is bottomInset plus toastBottomInset above it. For a view ending at 769
    // with no inset, the rest is at 769 - toastBottomInset - height.
    static Course courseOf(const QWidget *view, const QWidget *toast, int bottomInset)
    {
        const int width = view->width() - 2 * int(ScreenHelpers::toastSideInset);
        // The same heightForWidth the toast is sized with, so the expected rectangles match its
        // real height.
        const int height = toast->heightForWidth(width);
        const int side = int(ScreenHelpers::toastSideInset);
        return {QRect(side, view->height(), width, height),
                QRect(side, view->height() - bottomInset - int(ScreenHelpers::toastBottomInset) - height,
                      width, height)};
    }

    InstantAnimations instant;
};

// A screen shown at the window's root.
struct RootScreen
{
    explicit RootScreen(const DeviceProfile &profile = DeviceProfile::phone())
        : window(profile)
    {
        window.setRootViewController(screen);
        window.show();
    }

    Window window;
    ViewController *screen = new ViewController;
};

} // namespace

TEST_F(ScreenToastTest, RisesToRestAboveTheSafeAreaOverTheViewAndSinksBack)
{
    const struct
    {
        const char *what;
        DeviceProfile profile;
        // Safe-area insets: 34 on the phone's root screen, 20 on the tablet's, none for a view
        // ending above the tab bar, and 22 where it ends inside the home indicator's area.
        std::optional<int> viewBottom; // none: the root screen, filling the window
        int bottomInset;               // of the safe area, over the screen's view
    } cases[] = {
        {"a root screen on a phone", DeviceProfile::phone(), std::nullopt, 34},
        {"a root screen on a tablet", DeviceProfile::tablet(), std::nullopt, 20},
        {"a screen that ends above the tab bar", DeviceProfile::phone(), 769, 0},
        {"a screen that ends within the home indicator's area", DeviceProfile::phone(), 840, 22},
    };
    for (const auto &c : cases) {
        RootScreen root(c.profile);
        ViewController *screen = root.screen;
        if (c.viewBottom) {
            // A child screen whose view starts at the top of the root's view and ends at
            // `viewBottom`.
            screen = new ViewController;
            root.screen->addChild(screen);
            screen->view()->setParent(root.screen->view());
            screen->view()->setGeometry(0, 0, root.window.width(), *c.viewBottom);
            screen->view()->show();
        }
        auto *toast = new InfoView(nullptr, PromptCopyTextInfo());
        // Installed before the toast is shown, as the whole course runs within the `showToast`
        // call.
        FrameLog log(toast);
        const Course course = courseOf(screen->view(), toast, c.bottomInset);

        ScreenHelpers::showToast(*screen, toast);

        // With frames compared as they change and repeats dropped, only the start, the rest and
        // the end remain.
        EXPECT_EQ(log.frames(), (QList<QRect>{course.below, course.resting, course.below})) << c.what;
        ASSERT_EQ(log.stops().size(), 3) << c.what;
        EXPECT_EQ(log.stops()[0].alpha, 0.0) << c.what << ": added invisible";
        EXPECT_EQ(log.stops()[1].alpha, 1.0) << c.what << ": faded in at rest";
        EXPECT_EQ(log.stops()[2].alpha, 0.0) << c.what << ": faded out below";
        // Deletes the removed toast within this round, before its screen and window go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each movement is a fade and a move: four animations, all of the given duration. The rise starts
// at once and the sinking waits for the stay; the defaults are 1.5 and 0.
TEST_F(ScreenToastTest, BothSpringsLastTheDurationAndTheSecondWaitsForTheStay)
{
    const struct
    {
        const char *what;
        std::function<void(ViewController &, QWidget *)> show;
        double duration;
        double stay;
    } cases[] = {
        {"the confirmations' defaults",
         [](ViewController &screen, QWidget *toast) { ScreenHelpers::showToast(screen, toast); }, 1.5, 0.0},
        {"a given duration and stay",
         [](ViewController &screen, QWidget *toast) {
             ScreenHelpers::showToast(screen, toast, {}, 0.4, 2.0);
         },
         0.4, 2.0},
    };
    for (const auto &c : cases) {
        RootScreen root;
        // Turned on after the window is set up, so only the toast's animations are recorded.
        Animator::shared().setRecording(true);

        c.show(*root.screen, new InfoView(nullptr, SaveSuccessTextInfo()));

        // The fade and the move of each movement run on one timing.
        const QList<Animator::Record> &records = Animator::shared().records();
        ASSERT_EQ(records.size(), 4) << c.what;
        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(records[index].duration, c.duration) << c.what << ", animation " << index;
            EXPECT_EQ(records[index].delay, index < 2 ? 0.0 : c.stay) << c.what << ", animation " << index;
        }
        Animator::shared().setRecording(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScreenToastTest, CompletionRunsOnceTheToastIsRemovedAndNothingOfItStaysInTheWay)
{
    RootScreen root;
    QWidget *view = root.screen->view();
    auto *content = new QPushButton(QStringLiteral("Generate"), view);
    content->setGeometry(view->rect());
    content->show();
    QSignalSpy contentClicks(content, &QPushButton::clicked);
    QPointer<InfoView> toast = new InfoView(nullptr, PromptCopyTextInfo());
    // Worked out before showing, while the toast still exists, with the phone root's inset of 34.
    const QRect resting = courseOf(view, toast, 34).resting;
    int completions = 0;
    bool removedAtCompletion = false;

    ScreenHelpers::showToast(*root.screen, toast, [&] {
        ++completions;
        // The QPointer turns null if the toast was already deleted, so this also checks it still
        // exists when the completion runs.
        removedAtCompletion = toast && toast->parentWidget() == nullptr && toast->isHidden() &&
                              view->findChildren<InfoView *>().isEmpty();
    });

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(removedAtCompletion);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removal is followed by deletion once the deferred deletes are delivered.
    EXPECT_FALSE(toast) << "the toast is deleted once removed";
    QTest::mouseClick(root.window.windowHandle(), Qt::LeftButton, {},
                      view->mapTo(&root.window, resting.center()));
    EXPECT_EQ(contentClicks.count(), 1) << "where the toast rested, the screen takes clicks again";
}

// The second toast is shown from inside the first's rest, so the second's whole course runs, and
// its completion fires, before the first sinks. That is why "second done" comes first.
TEST_F(ScreenToastTest, AToastShownWhileAnotherIsUpRunsItsOwnCourseOverIt)
{
    RootScreen root;
    QWidget *view = root.screen->view();
    QPointer<InfoView> first = new InfoView(nullptr, PromptCopyTextInfo());
    QPointer<InfoView> second = new InfoView(nullptr, SaveSuccessTextInfo());
    FrameLog firstLog(first);
    FrameLog secondLog(second);
    const Course firstCourse = courseOf(view, first, 34);
    const Course secondCourse = courseOf(view, second, 34);
    QStringList events;
    bool bothUp = false;
    secondLog.onFrame(secondCourse.resting, [&] {
        QWidget *layer = second->parentWidget();
        bothUp = first && first->parentWidget() == layer && first->geometry() == firstCourse.resting &&
                 layer->children().indexOf(second) > layer->children().indexOf(first);
    });
    firstLog.onFrame(firstCourse.resting, [&] {
        ScreenHelpers::showToast(*root.screen, second, [&] { events << QStringLiteral("second done"); });
    });

    ScreenHelpers::showToast(*root.screen, first, [&] { events << QStringLiteral("first done"); });

    EXPECT_TRUE(bothUp) << "the second rests above the first, which stays where it is";
    EXPECT_EQ(firstLog.frames(), (QList<QRect>{firstCourse.below, firstCourse.resting, firstCourse.below}));
    EXPECT_EQ(secondLog.frames(),
              (QList<QRect>{secondCourse.below, secondCourse.resting, secondCourse.below}));
    EXPECT_EQ(events, (QStringList{QStringLiteral("second done"), QStringLiteral("first done")}));
    // Both toasts have gone from the view by the end.
    EXPECT_TRUE(view->findChildren<InfoView *>().isEmpty());
}

TEST_F(ScreenToastTest, TheScreenStaysUsableAroundAToastThatTakesItsOwnClicks)
{
    RootScreen root;
    QWidget *view = root.screen->view();
    new QVBoxLayout(view);
    auto *content = new QPushButton(QStringLiteral("Generate"));
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->layout()->addWidget(content);
    QSignalSpy contentClicks(content, &QPushButton::clicked);
    ClosingDelegate delegate;
    auto *toast = new InfoView(&delegate, CustomInfo(QStringLiteral("Saved"), {}, true));
    const auto click = [&root](const QPoint &point) {
        QTest::mouseClick(root.window.windowHandle(), Qt::LeftButton, {}, point);
    };

    // A rise that ends at once and a stay of an hour: the toast rests meanwhile.
    Animator::shared().setInstant(false);
    ScreenHelpers::showToast(*root.screen, toast, {}, 0.0, 3600.0);
    Animator::shared().setInstant(true);
    ASSERT_EQ(toast->geometry(), courseOf(view, toast, 34).resting);

    const auto *close = toast->findChild<Button *>(QStringLiteral("infoCloseButton"));
    // The close button takes the click; the content under the toast gets nothing.
    click(close->mapTo(&root.window, close->rect().center()));
    EXPECT_EQ(delegate.taps, 1);
    EXPECT_EQ(contentClicks.count(), 0) << "the toast takes clicks on it";

    // Halfway between the view's left edge and the toast, at the height of the toast's centre.
    click(QPoint(toast->x() / 2, toast->geometry().center().y()));
    // Halfway up the space above the toast, in the middle of the view.
    click(QPoint(view->width() / 2, toast->y() / 2));
    EXPECT_EQ(contentClicks.count(), 2) << "clicks beside and above the toast reach the screen";
}
