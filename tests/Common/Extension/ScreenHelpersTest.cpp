/*
 * Tests the staggered entrance and exit of a screen's direct subviews, the one-button warning
 * alert, and the opening of the feedback form. With the Animator both recording and instant, each
 * animation's duration and delay is captured while its end state is applied at once. So delays,
 * final alpha and offset, and how many times completion ran can all be checked right after a call.
 * A fake URL opener writes what it opens to the CallLog.
 */
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppLinks.h"
#include "Common/Extension/FeedbackPresenterProtocol.h"
#include "Common/Extension/StaggeredAnimation.h"
#include "Localization/Localization.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "fakes/CallLog.h"
#include "fakes/FakeUrlOpener.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// A screen with three parts, shown in a window.
class Staggered : public testing::Test
{
protected:
    // Three parts stacked 60 points apart, each a direct child of the screen's view.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            auto *part = new QWidget(screen->view());
            part->setGeometry(10, 10 + 60 * i, 100, 40);
        }
        window.setRootViewController(screen);
        window.show();
    }
    void TearDown() override
    {
        // Both flags live on the shared Animator and must be cleared so the next test animates
        // normally.
        Animator::shared().setRecording(false);
        Animator::shared().setInstant(false);
    }

    // Direct children only, so widgets nested inside a part are not counted.
    QList<QWidget *> parts() { return screen->view()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly); }

    Window window;
    ViewController *screen = new ViewController;
};

} // namespace

TEST_F(Staggered, TheEntranceStartsAPartEveryThirdOfASecondAndFinishesOnce)
{
    // Before the entrance every part is hidden at alpha zero.
    StaggeredAnimation::hideSubviewsForEntrance(*screen);
    for (QWidget *part : parts()) {
        EXPECT_DOUBLE_EQ(ViewAnimation::alpha(part), 0.0);
    }
    Animator::shared().setRecording(true);
    Animator::shared().setInstant(true);
    int completions = 0;
    StaggeredAnimation::animateSubviewsIn(*screen, 0.5, [&] { ++completions; });

    QList<double> delays;
    for (const Animator::Record &record : Animator::shared().records()) {
        EXPECT_DOUBLE_EQ(record.duration, 0.5);
        delays << record.delay;
    }
    // One animation per part, each starting 0.3 seconds after the one before: part i waits i ×
    // 0.3, giving 0, 0.3 and 0.6 for three parts.
    EXPECT_EQ(delays, (QList<double>{0.0, 0.3, 0.6}));
    // Completion runs once for the whole entrance, not once per part.
    EXPECT_EQ(completions, 1);
    for (QWidget *part : parts()) {
        EXPECT_DOUBLE_EQ(ViewAnimation::alpha(part), 1.0);
        EXPECT_EQ(ViewAnimation::translation(part), QPointF(0, 0));
    }
}

TEST_F(Staggered, TheExitWaitsThenTakesThePartsOutLastFirstAndFinishesOnce)
{
    Animator::shared().setRecording(true);
    Animator::shared().setInstant(true);
    int completions = 0;
    StaggeredAnimation::animateSubviewsOut(*screen, 0.5, [&] { ++completions; });

    const QList<Animator::Record> &records = Animator::shared().records();
    // Four records: a leading 0.2-second wait, then one for each of the three parts.
    ASSERT_EQ(records.size(), 4);
    EXPECT_DOUBLE_EQ(records.at(0).delay, 0.2) << "the wait before the exit";
    EXPECT_DOUBLE_EQ(records.at(1).delay, 0.0);
    EXPECT_DOUBLE_EQ(records.at(2).delay, 0.3);
    EXPECT_DOUBLE_EQ(records.at(3).delay, 0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(ViewAnimation::alpha(parts().last()), 0.0);
    // The exit leaves the parts transparent and 24 points lower than where they started.
    EXPECT_EQ(ViewAnimation::translation(parts().first()), QPointF(0, 24));
}

TEST_F(Staggered, AViewWithoutPartsStillFinishes)
{
    Animator::shared().setInstant(true);
    auto *empty = new ViewController;
    window.setRootViewController(empty);
    int completions = 0;
    StaggeredAnimation::animateSubviewsIn(*empty, 0.5, [&] { ++completions; });
    StaggeredAnimation::animateSubviewsOut(*empty, 0.5, [&] { ++completions; });
    // With no parts, the entrance and the exit still call their completion once each.
    EXPECT_EQ(completions, 2);
}

TEST(AlertHelpers, ShowsTheWarningWithOneOkButton)
{
    Animator::shared().setInstant(true);
    Window window;
    auto *screen = new ViewController;
    window.setRootViewController(screen);
    window.show();

    AlertHelpers::showAlert(*screen, localizedString(QStringLiteral("request.error.dailyLimit")));
    auto *alert = qobject_cast<AlertController *>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), localizedString(QStringLiteral("Warning")));
    EXPECT_EQ(alert->message(), localizedString(QStringLiteral("request.error.dailyLimit")));
    ASSERT_EQ(alert->actions().size(), 1);
    EXPECT_EQ(alert->actions().first().title, localizedString(QStringLiteral("OK")));
    // Tapping the OK title dismisses the alert, so nothing is left presented.
    alert->tap(AlertHelpers::okTitle());
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // Reset by hand, because a plain TEST has no TearDown.
    Animator::shared().setInstant(false);
}

TEST(FeedbackPresenter, OpensTheFeedbackFormsAddress)
{
    // With the fake opener, opening the address only logs it.
    UrlOpener::setShared(std::make_unique<FakeUrlOpener>());
    CallLog::shared().clear();
    FeedbackPresenterProtocol presenter;
    presenter.presentFeedbackForm();
    // The one logged call must carry exactly the feedback form's address.
    EXPECT_EQ(CallLog::shared().calls(),
              QStringList{QStringLiteral("open(") + AppLinks::feedbackForm() + u')'});
    UrlOpener::setShared(nullptr);
}
