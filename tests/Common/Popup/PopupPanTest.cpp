/*
 * Tests dragging the bottom-sheet pop-up. The container follows a drag down point for point and a
 * drag up at a fourth of the distance, and the backdrop fades with the distance over the
 * container's height. On release the sheet closes past half its height or on a fast fling, and
 * otherwise springs back. A cancelled drag springs back and the next drag starts from zero.
 * Without swipe to close nothing moves. A list inside the sheet scrolls to its top before the
 * sheet takes the rest of the drag.
 */
#include "Platform/UI/Lists/ScrollView.h"
#include "PopupFixture.h"
#include "PrintTo.h"

using PopupPan = PopupFixture;

namespace {

// The preset sheet's container: handle 10 + 4, gap 5, content 400, and 300 below the screen.
constexpr qreal sheetHeight = 719;

} // namespace

TEST_F(PopupPan, TheSheetFollowsTheDragAndClosesPastHalfItsHeightOrOnAFastRelease)
{
    // A drag ends with a release, or is cancelled when another window takes focus.
    enum class End
    {
        release,
        cancel
    };
    const struct
    {
        const char *what;
        qreal distance; // down, in points
        quint64 milliseconds;
        End end;
        // A drag up is damped to a fourth, so -100 moves the container -25; a drag down moves it
        // the full distance.
        qreal moved; // the container, during the drag
        // For a drag down this is 1 - distance / 719, for example 200 gives about 0.722; a drag up
        // leaves it at 1.
        qreal backdropAlpha;
        bool closes;
    } cases[] = {
        {"a drag up moves a fourth as far and keeps the backdrop dark", -100, 600, End::release, -25, 1.0,
         false},
        {"a short slow drag down springs back", 200, 600, End::release, 200, 1 - 200 / sheetHeight, false},
        {"a slow drag just short of half the height springs back", 359, 1200, End::release, 359,
         1 - 359 / sheetHeight, false},
        {"a slow drag just past half the height closes", 360, 1200, End::release, 360, 1 - 360 / sheetHeight,
         true},
        {"a short drag let go at 800 points a second closes", 40, 50, End::release, 40, 1 - 40 / sheetHeight,
         true},
        {"a short drag let go a little slower springs back", 39, 50, End::release, 39, 1 - 39 / sheetHeight,
         false},
        {"a long drag that is cancelled springs back", 500, 600, End::cancel, 500, 1 - 500 / sheetHeight,
         false},
    };
    for (const auto &c : cases) {
        PopupViewController *popup = presentSheet();
        QWidget *container = popup->contentContainerView();
        ASSERT_EQ(container->height(), sheetHeight);
        QWidget *content = popup->content();

        // The press lands 100 points down, in the middle of the content's width.
        Finger finger(content, QPointF(content->width() / 2.0, 100));
        finger.dragBy(QPointF(0, c.distance), c.milliseconds);
        EXPECT_DOUBLE_EQ(translationOf(container), c.moved) << c.what;
        EXPECT_NEAR(alphaOf(popup->backdropView()), c.backdropAlpha, 1e-9) << c.what;
        // viewTranslation keeps the drag's full distance, not the damped move of the container.
        EXPECT_DOUBLE_EQ(popup->viewTranslation().y(), c.distance) << c.what;

        // Guarded so the test can see the pop-up was deleted once the deferred deletes have run.
        QPointer<PopupViewController> guarded(popup);
        // At 359 or 360 points the sheet closes only past 359.5. 40 points in 50 ms is 800 points
        // a second and closes; 39 is 780 and springs back.
        c.end == End::release ? finger.release() : finger.loseToAnotherWindow();
        EXPECT_EQ(root->presentedViewController() == nullptr, c.closes) << c.what;
        if (!c.closes) {
            EXPECT_EQ(translationOf(container), 0.0) << c.what;
            EXPECT_EQ(alphaOf(popup->backdropView()), 1.0) << c.what;
            EXPECT_DOUBLE_EQ(popup->viewTranslation().y(), c.distance) << c.what << ": the drag is kept";
            // Dismissed at once, so the next case presents a new sheet.
            root->dismiss(false);
        }
        // Runs the deferred deletes, so no pop-up is left over from one case to the next.
        settle();
        EXPECT_TRUE(guarded.isNull()) << c.what;
    }
}

TEST_F(PopupPan, ADragAfterACancelledOneStartsFromZero)
{
    PopupViewController *popup = presentSheet();
    QWidget *content = popup->content();
    const QPointF middle(content->width() / 2.0, 100);

    Finger first(content, middle);
    first.dragBy(QPointF(0, 500), 600);
    first.loseToAnotherWindow();
    ASSERT_EQ(root->presentedViewController(), popup);
    // The cancelled drag leaves its 500 points in viewTranslation.
    ASSERT_EQ(popup->viewTranslation().y(), 500);

    Finger second(content, middle);
    second.dragBy(QPointF(0, 10), 400);
    // 10, not 510: a new press starts the drag again from zero.
    EXPECT_EQ(popup->viewTranslation().y(), 10);
    EXPECT_EQ(translationOf(popup->contentContainerView()), 10);
    second.release();
    // 10 points over 400 ms is too short and too slow to close the sheet.
    EXPECT_EQ(root->presentedViewController(), popup);
}

TEST_F(PopupPan, WithoutSwipeToCloseNothingFollowsTheDrag)
{
    PopupViewController *popup = present(FNMPopupStyle::bottomSheet, FNMPopupAnimationStyle::slideUp, false,
                                         QSizeF(window->width(), 400));
    Finger finger(popup->content(), QPointF(100, 100));
    finger.dragBy(QPointF(0, 300), 100);
    // Even a 300-point drag in 100 ms leaves the container where it is.
    EXPECT_EQ(translationOf(popup->contentContainerView()), 0);
    finger.release();
    EXPECT_EQ(root->presentedViewController(), popup);
}

// A drag down on a list in the sheet moves the sheet once the list can go no further, as
// the list at its top cannot: the sheet then follows the rest of the drag.
TEST_F(PopupPan, TheSheetFollowsADragDownThatItsListCannotFollow)
{
    const struct
    {
        const char *what;
        qreal scrolled; // the list, before the drag
        qreal distance; // down, in points
        qreal listAfter;
        bool closes;
    } cases[] = {
        {"down on the list at its top: the sheet closes", 0, 400, 0, true},
        {"down on the list scrolled: the list comes to its top, the sheet springs back", 200, 400, 0, false},
        {"up on the list: the list follows, the sheet stays", 0, -100, 100, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto *content = new ViewController;
        auto *list = new ScrollView(content->view());
        list->setContentSize({393, 2000});
        PopupViewController *popup = presentSheet(content);
        list->setGeometry(popup->content()->rect());
        list->setContentOffset({0, c.scrolled});

        Finger finger(list, QPointF(100, 100));
        // Twenty steps over 1200 ms is about 333 points a second, below the fling speed, so
        // distance alone decides.
        finger.dragBy(QPointF(0, c.distance), 1200, 20);
        EXPECT_EQ(list->contentOffset().y(), c.listAfter);
        EXPECT_DOUBLE_EQ(translationOf(popup->contentContainerView()),
                         std::max(0.0, c.distance - c.scrolled));
        finger.release();
        EXPECT_EQ(root->presentedViewController() == nullptr, c.closes);
        if (!c.closes) {
            EXPECT_EQ(translationOf(popup->contentContainerView()), 0.0);
            root->dismiss(false);
        }
        settle();
    }
}
