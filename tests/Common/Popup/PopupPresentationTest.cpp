/*
 * Tests how a pop-up lays out, animates, clips and closes once presented through the fixture's
 * root screen. Most tests call present or presentSheet from PopupFixture and read back the
 * container, content, backdrop and dragger handle of the returned PopupViewController, with frames
 * measured in window coordinates. Table tests close each pop-up with root->dismiss(false) and
 * settle() before the next row, so every row starts from a root with nothing presented. Tests that
 * need real timing switch the shared Animator out of instant mode, and one records every animation
 * it starts so it can count them.
 */
#include "../../Platform/UI/LoggingViewController.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationBar.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Effects/ScaleFadeEffect.h"
#include "PopupFixture.h"
#include "PrintTo.h"

#include <QTest>

using namespace Qt::StringLiterals;

using PopupPresentation = PopupFixture;

namespace {

// Maps the view's origin into its top-level window and keeps its size, so frames of views nested
// at different depths compare in one coordinate space.
QRect frameInWindow(QWidget *view)
{
    return {view->mapTo(view->window(), QPoint(0, 0)), view->size()};
}

// A screen whose view wants a size of its own.
class SizedScreen : public ViewController
{
protected:
    QWidget *loadView() override
    {
        // A sizeHint of 240 by 120 is the only size the pop-up can learn when it is given none, as
        // the card test below relies on.
        class SizedView : public QWidget
        {
        public:
            QSize sizeHint() const override { return {240, 120}; }
        };
        return new SizedView;
    }
};

} // namespace

TEST_F(PopupPresentation, CardsStandInTheMiddleAndSheetsOnTheBottomEdge)
{
    // Each row gives the device, style, swipe flag and size passed to present, and the expected
    // container and content frames. On a phone the rows imply a window 852 high: a swipeable
    // sheet's content sits at 852 − 400 = 452, its container starts 19 higher at 433 to hold the
    // handle and runs 300 past the bottom edge, so 19 + 400 + 300 = 719. A card is centred: (393 −
    // 293) / 2 = 50 and (852 − 200) / 2 = 326.
    const struct
    {
        const char *what;
        DeviceProfile device;
        FNMPopupStyle style;
        bool swipe;
        QSizeF size;
        QRect container;
        QRect content;
    } cases[] = {
        {"swipeable sheet on a phone, 300 below the screen",
         DeviceProfile::phone(),
         FNMPopupStyle::bottomSheet,
         true,
         {393, 400},
         {0, 433, 393, 719},
         {0, 452, 393, 400}},
        {"fixed sheet on a phone",
         DeviceProfile::phone(),
         FNMPopupStyle::bottomSheet,
         false,
         {393, 400},
         {0, 452, 393, 400},
         {0, 452, 393, 400}},
        {"swipeable sheet on a tablet",
         DeviceProfile::tablet(),
         FNMPopupStyle::bottomSheet,
         true,
         {820, 400},
         {0, 761, 820, 719},
         {0, 780, 820, 400}},
        {"card on a phone",
         DeviceProfile::phone(),
         FNMPopupStyle::center,
         false,
         {293, 200},
         {50, 326, 293, 200},
         {50, 326, 293, 200}},
        {"swipeable card on a phone: the content covers the handle",
         DeviceProfile::phone(),
         FNMPopupStyle::center,
         true,
         {293, 200},
         {50, 326, 293, 200},
         {50, 326, 293, 200}},
        {"card on a tablet",
         DeviceProfile::tablet(),
         FNMPopupStyle::center,
         false,
         {300, 240},
         {260, 470, 300, 240},
         {260, 470, 300, 240}},
    };
    for (const auto &c : cases) {
        // Each row opens the window for its own device before presenting, so phone and tablet rows
        // can follow one another.
        open(c.device);
        PopupViewController *popup = present(c.style, FNMPopupAnimationStyle::slideUp, c.swipe, c.size);
        QWidget *container = popup->contentContainerView();
        EXPECT_EQ(frameInWindow(container), c.container) << c.what;
        EXPECT_EQ(frameInWindow(popup->content()), c.content) << c.what;
        // In every row the backdrop covers the whole window, whatever the style.
        EXPECT_EQ(popup->backdropView()->geometry(), window->rect()) << c.what;

        if (c.swipe) {
            ASSERT_NE(popup->draggerHandle(), nullptr) << c.what;
            // The handle is 34 by 4, 10 below the container's top and centred by rounding: on a
            // 393-wide container (393 − 34) / 2 = 179.5, which qRound makes 180.
            EXPECT_EQ(popup->draggerHandle()->geometry(),
                      QRect(qRound((container->width() - 34) / 2.0), 10, 34, 4))
                << c.what;
        } else {
            EXPECT_EQ(popup->draggerHandle(), nullptr) << c.what;
        }
        // Both round their top corners; only a card its bottom ones as well.
        const QRegion clip = container->mask();
        EXPECT_FALSE(clip.contains(QPoint(0, 0))) << c.what;
        EXPECT_FALSE(clip.contains(QPoint(container->width() - 1, 0))) << c.what;
        // Only a sheet keeps its bottom-left corner inside the mask; a card's rounding cuts that
        // pixel away.
        EXPECT_EQ(clip.contains(QPoint(0, container->height() - 1)), c.style == FNMPopupStyle::bottomSheet)
            << c.what;
        // Checking the centre means an empty mask, which also contains no corner, cannot pass.
        EXPECT_TRUE(clip.contains(container->rect().center())) << c.what;
        // Closing without animation and settling leaves the root with nothing presented before the
        // next row opens its window.
        root->dismiss(false);
        settle();
    }
}

TEST_F(PopupPresentation, WithoutASizeACardTakesItsContentsOwnSize)
{
    PopupViewController *popup =
        present(FNMPopupStyle::center, FNMPopupAnimationStyle::fadeIn, false, std::nullopt, new SizedScreen);
    // With no size the card takes the SizedScreen hint and is centred in the 393 by 852 window:
    // (393 − 240) / 2 = 76.5 rounds to 77, and (852 − 120) / 2 = 366.
    EXPECT_EQ(frameInWindow(popup->contentContainerView()), QRect(77, 366, 240, 120));
    EXPECT_EQ(popup->content()->size(), QSize(240, 120));
}

TEST_F(PopupPresentation, WithoutClippingTheCornersStaySquare)
{
    // The last constructor argument is false here, where the other tests pass true; the container
    // then has an empty mask, so no corner is cut.
    auto *popup = new PopupViewController(new ViewController, QSizeF(393, 400), FNMPopupStyle::bottomSheet,
                                          FNMPopupAnimationStyle::slideUp, true, false);
    root->present(popup, true);
    EXPECT_TRUE(popup->contentContainerView()->mask().isEmpty());
}

TEST_F(PopupPresentation, ItsContentIsItsChildFromTheStartAndItStaysCustom)
{
    auto *content = new ViewController;
    // The pop-up lives on the stack and is never presented, which shows the constructor alone
    // adopts the content as a child and loads its view.
    PopupViewController popup(content, std::nullopt, FNMPopupStyle::center, FNMPopupAnimationStyle::fadeIn,
                              false, true);
    EXPECT_EQ(content->parentViewController(), &popup);
    EXPECT_TRUE(content->isViewLoaded());
    EXPECT_EQ(popup.content(), content->view());

    ViewController &asScreen = popup;
    // A style set through the base class reference is ignored: the pop-up still reports custom.
    asScreen.setModalPresentationStyle(PresentationStyle::sheet);
    EXPECT_EQ(popup.modalPresentationStyle(), PresentationStyle::custom);
}

TEST_F(PopupPresentation, TheContentAppearsWhenTheTransitionEndsAndDisappearsWhenTheCloseEnds)
{
    for (const FNMPopupAnimationStyle animation :
         {FNMPopupAnimationStyle::slideUp, FNMPopupAnimationStyle::fadeIn}) {
        const char *what = animation == FNMPopupAnimationStyle::slideUp ? "slide" : "fade";
        // Instant mode is off so the state before the transition and the state after it can be
        // told apart; each pass sets it again.
        Animator::shared().setInstant(false);
        QStringList log;
        auto *content = new LoggingViewController(QStringLiteral("content"), log);
        PopupViewController *popup =
            present(FNMPopupStyle::bottomSheet, animation, true, QSizeF(window->width(), 400), content);
        QWidget *container = popup->contentContainerView();
        // Right after present the content has loaded and heard willAppear, but didAppear waits for
        // the transition to end.
        EXPECT_EQ(log, QStringList({u"content.load"_s, u"content.willAppear"_s})) << what;
        EXPECT_EQ(alphaOf(popup->backdropView()), 0.0) << what;
        // The backdrop starts fully transparent for both animations; only the container's starting
        // state differs.
        if (animation == FNMPopupAnimationStyle::slideUp) {
            // It starts with its top on the screen's bottom edge.
            EXPECT_EQ(container->y(), window->height()) << what;
        } else {
            // A fade-in starts from a ScaleFadeEffect at 0.95 scale and no opacity; after the wait
            // the container has no effect left at all.
            const auto *zoom = qobject_cast<ScaleFadeEffect *>(container->graphicsEffect());
            ASSERT_NE(zoom, nullptr) << what;
            EXPECT_EQ(zoom->scale(), 0.95) << what;
            EXPECT_EQ(zoom->opacity(), 0.0) << what;
        }

        // qWaitFor spins the event loop until the content reports it has appeared, or fails after
        // its timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return content->isAppeared(); })) << what;
        EXPECT_EQ(log.last(), u"content.didAppear"_s) << what;
        EXPECT_EQ(translationOf(container), 0.0) << what;
        EXPECT_EQ(alphaOf(popup->backdropView()), 1.0) << what;
        EXPECT_EQ(container->graphicsEffect(), nullptr) << what;

        log.clear();
        // The dismiss is called on the content, not the pop-up, and still closes the pop-up:
        // willDisappear is logged at once and didDisappear only once root has nothing presented.
        content->dismiss(true);
        EXPECT_EQ(log, QStringList{u"content.willDisappear"_s}) << what << ": the content asks to close";
        ASSERT_TRUE(QTest::qWaitFor([&] { return root->presentedViewController() == nullptr; })) << what;
        EXPECT_EQ(log, QStringList({u"content.willDisappear"_s, u"content.didDisappear"_s})) << what;
        settle();
    }
}

TEST_F(PopupPresentation, ADismissDuringTheSlideInClosesItOnceInAndOnesDuringTheCloseAreIgnored)
{
    Animator::shared().setInstant(false);
    // Recording keeps one record per started animation, with its duration and delay, so the test
    // can count what the pop-up starts.
    Animator::shared().setRecording(true);
    QStringList log;
    auto *content = new LoggingViewController(QStringLiteral("content"), log);
    PopupViewController *popup = presentSheet(content);
    // Presenting a sheet starts exactly two animations, one for the container and one for the
    // backdrop.
    ASSERT_EQ(Animator::shared().records().size(), 2) << "the container and the backdrop";
    QStringList completions;
    // A dismiss while the slide-in runs neither cuts it short nor starts anything new; the close
    // waits until the content has appeared.
    popup->dismiss(true, [&] { completions << u"during the slide-in"_s; });
    EXPECT_EQ(Animator::shared().records().size(), 2) << "the slide-in runs to its end";

    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(u"content.didAppear"_s); }));
    EXPECT_EQ(log.last(), u"content.willDisappear"_s) << "the close follows at once";
    // The close then adds two more animations, again for the container and the backdrop, making
    // four.
    ASSERT_EQ(Animator::shared().records().size(), 4);

    // While the close runs, a backdrop tap, a second dismiss and a drag on the content must each
    // start nothing.
    QTest::mouseClick(popup->backdropView(), Qt::LeftButton, {}, QPoint(20, 20));
    popup->dismiss(true, [&] {
        EXPECT_EQ(root->presentedViewController(), nullptr) << "told once the pop-up is gone";
        completions << u"during the close"_s;
    });
    Finger finger(popup->content(), QPointF(100, 100));
    finger.dragBy(QPointF(0, 50), 100);
    finger.release();
    EXPECT_EQ(Animator::shared().records().size(), 4) << "nothing more started while the close runs";
    // All four animations, in and out, run 0.2 seconds with no delay.
    for (const Animator::Record &record : Animator::shared().records()) {
        EXPECT_EQ(record.duration, 0.2);
        EXPECT_EQ(record.delay, 0.0);
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return root->presentedViewController() == nullptr; }));
    EXPECT_EQ(log.count(u"content.didDisappear"_s), 1);
    // Both completions run, in the order the dismisses were made, and the second only once the
    // pop-up is gone, as its own check shows; the content hears didDisappear once.
    EXPECT_EQ(completions, (QStringList{u"during the slide-in"_s, u"during the close"_s}));
    Animator::shared().setRecording(false);
    settle();
}

TEST_F(PopupPresentation, ATapOnTheBackdropClosesItAndOneOnTheContentDoesNot)
{
    // Each row says where the click lands, whether the sheet is swipeable, the
    // dismissOnBackgroundTap setting and whether the pop-up must be gone afterwards; the last row
    // shows a backdrop tap does nothing once that setting is off.
    const struct
    {
        const char *what;
        bool onBackdrop;
        bool swipe;
        bool dismissOnBackgroundTap;
        bool closes;
    } cases[] = {
        {"backdrop", true, true, true, true},
        {"content of a swipeable sheet", false, true, true, false},
        {"content of a fixed sheet", false, false, true, false},
        {"backdrop, with closing on a tap off", true, true, false, false},
    };
    for (const auto &c : cases) {
        auto *popup = new PopupViewController(new ViewController, QSizeF(window->width(), 400),
                                              FNMPopupStyle::bottomSheet, FNMPopupAnimationStyle::slideUp,
                                              c.swipe, true);
        popup->setShouldDismissOnBackgroundTap(c.dismissOnBackgroundTap);
        root->present(popup, true);
        if (c.onBackdrop) {
            QTest::mouseClick(popup->backdropView(), Qt::LeftButton, {}, QPoint(20, 20));
        } else {
            QTest::mouseClick(popup->content(), Qt::LeftButton, {}, popup->content()->rect().center());
        }
        // The check follows the click with no wait, so a closing pop-up must already be gone by
        // then.
        EXPECT_EQ(root->presentedViewController() == nullptr, c.closes) << c.what;
        // Rows that left the pop-up open close it here without animation.
        root->dismiss(false);
        settle();
    }
}

TEST_F(PopupPresentation, ANavigationControllerInASheetHasNoStatusBarGap)
{
    auto *navigation = new NavigationController(new ViewController);
    presentSheet(navigation);
    // Inside a sheet the navigation bar keeps exactly NavigationBar::barHeight, with no height
    // added for a status bar.
    EXPECT_EQ(navigation->navigationBar()->height(), NavigationBar::barHeight);
}
