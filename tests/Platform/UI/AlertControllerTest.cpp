#include "Platform/UI/Controllers/AlertController.h"

#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Alerts : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        window.setRootViewController(root);
        window.show();
    }
    void TearDown() override { Animator::shared().setInstant(false); }

    AlertController *deleteAlert(QStringList &ran)
    {
        auto *alert = new AlertController(QStringLiteral("Warning"), QStringLiteral("Delete it?"),
                                          AlertController::Style::alert);
        alert->addAction({QStringLiteral("Delete"), AlertController::ActionStyle::destructive,
                          [&ran] { ran << QStringLiteral("delete"); }});
        alert->addAction({QStringLiteral("Cancel"), AlertController::ActionStyle::cancel,
                          [&ran] { ran << QStringLiteral("cancel"); }});
        return alert;
    }

    Window window;
    ViewController *root = new ViewController;
};

} // namespace

TEST_F(Alerts, TheNextAnswerTapsItsActionAndClosesTheAlert)
{
    for (const QString &answer : {QStringLiteral("Delete"), QStringLiteral("Cancel")}) {
        QStringList ran;
        AlertController::answerNext(answer);
        root->present(deleteAlert(ran), true);
        EXPECT_EQ(ran, QStringList{answer.toLower()});
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
}

TEST_F(Alerts, AClickOnAnActionRunsItsHandlerAfterTheAlertIsGone)
{
    QStringList ran;
    AlertController *alert = deleteAlert(ran);
    root->present(alert, true);
    ASSERT_EQ(AlertController::lastShown(), alert);
    auto *button = alert->view()->findChild<QPushButton *>(QStringLiteral("alertAction:Delete"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ran, QStringList{QStringLiteral("delete")});
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(Alerts, ATextFieldCarriesTheAnswersText)
{
    auto *alert = new AlertController(QStringLiteral("Name your preset"), {}, AlertController::Style::alert);
    alert->addTextField(
        [](QLineEdit *field) { field->setPlaceholderText(QStringLiteral("Enter preset name")); });
    QString typed;
    alert->addAction({QStringLiteral("Save"), AlertController::ActionStyle::defaultStyle, [&typed, alert] {
                          typed = alert->textFields().value(0) ? alert->textFields()[0]->text() : QString();
                      }});
    AlertController::answerNext(QStringLiteral("Save"), QStringLiteral("Evening light"));
    root->present(alert, true);
    EXPECT_EQ(typed, QStringLiteral("Evening light"));
}

// On a tablet an action sheet with a source hangs below that view as a popover, without
// its cancel button; a tap beside it cancels. On a phone it stays a sheet at the bottom.
TEST(AlertPopover, PointsAtItsSourceOnATabletOnly)
{
    Animator::shared().setInstant(true);
    for (const DeviceProfile &profile : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        const bool tablet = profile.kind == DeviceProfile::Kind::tablet;
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        Window window(profile);
        auto *root = new ViewController;
        window.setRootViewController(root);
        window.show();
        auto *source = new QWidget(root->view());
        source->setGeometry(profile.size.width() - 68, 100, 44, 44);
        source->show();

        QStringList ran;
        auto *sheet = new AlertController({}, {}, AlertController::Style::actionSheet);
        sheet->addAction({QStringLiteral("Delete"), AlertController::ActionStyle::destructive,
                          [&ran] { ran << QStringLiteral("delete"); }});
        sheet->addAction({QStringLiteral("Cancel"), AlertController::ActionStyle::cancel,
                          [&ran] { ran << QStringLiteral("cancel"); }});
        sheet->setPopoverSource(source);
        root->present(sheet, true);

        EXPECT_EQ(sheet->isPopover(), tablet);
        EXPECT_EQ(sheet->view()->findChild<QPushButton *>(QStringLiteral("alertAction:Cancel")) != nullptr,
                  !tablet);
        auto *card = sheet->view()->findChild<QWidget *>(QStringLiteral("alertCard"));
        ASSERT_NE(card, nullptr);
        const QRect cardFrame(card->mapTo(&window, QPoint(0, 0)), card->size());
        const QRect sourceFrame(source->mapTo(&window, QPoint(0, 0)), source->size());
        if (tablet) {
            EXPECT_GT(cardFrame.top(), sourceFrame.bottom());
            EXPECT_LT(cardFrame.top() - sourceFrame.bottom(), 20);
            EXPECT_LE(cardFrame.right(), window.width() - 8);
            EXPECT_TRUE(cardFrame.left() <= sourceFrame.center().x() &&
                        sourceFrame.center().x() <= cardFrame.right());
            // A tap beside the popover is its cancel.
            QTest::mouseClick(sheet->view(), Qt::LeftButton, {}, QPoint(20, window.height() - 20));
            EXPECT_EQ(ran, QStringList{QStringLiteral("cancel")});
            EXPECT_EQ(root->presentedViewController(), nullptr);
        } else {
            EXPECT_GT(cardFrame.top(), window.height() / 2);
            root->dismiss(false);
        }
    }
    Animator::shared().setInstant(false);
}
