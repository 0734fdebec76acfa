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

// An action sheet with a source opens as a popover below it on a tablet, and as the
// bottom sheet on a phone.
TEST(AlertPopover, OnATabletTheSheetHangsBelowItsSourceWithoutItsCancelAction)
{
    Animator::shared().setInstant(true);
    for (const DeviceProfile &device : {DeviceProfile::tablet(), DeviceProfile::phone()}) {
        const bool tablet = device.kind == DeviceProfile::Kind::tablet;
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        Window window(device);
        auto *root = new ViewController;
        window.setRootViewController(root);
        window.show();
        auto *source = new QWidget(root->view());
        source->setGeometry(600, 300, 44, 44);
        source->show();
        QStringList ran;
        auto *sheet = new AlertController({}, {}, AlertController::Style::actionSheet);
        sheet->addAction({QStringLiteral("Share"), AlertController::ActionStyle::defaultStyle,
                          [&ran] { ran << QStringLiteral("share"); }});
        sheet->addAction({QStringLiteral("Cancel"), AlertController::ActionStyle::cancel,
                          [&ran] { ran << QStringLiteral("cancel"); }});
        sheet->setPopoverSource(source, source->rect());
        root->present(sheet, true);
        EXPECT_EQ(sheet->showsAsPopover(), tablet);

        const QWidget *card = sheet->view()->findChild<QWidget *>(QStringLiteral("alertCard"));
        const QWidget *arrow = sheet->view()->findChild<QWidget *>(QStringLiteral("alertPopoverArrow"));
        const QWidget *cancel = sheet->view()->findChild<QWidget *>(QStringLiteral("alertAction:Cancel"));
        ASSERT_NE(card, nullptr);
        if (!tablet) {
            EXPECT_EQ(arrow, nullptr);
            EXPECT_NE(cancel, nullptr);
            EXPECT_GT(card->geometry().top(), window.height() / 2) << "a phone's sheet sits at the bottom";
            root->dismiss(false);
            continue;
        }
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(cancel, nullptr);
        const QPoint sourceBottom = sheet->view()->mapFromGlobal(source->mapToGlobal(QPoint(22, 44)));
        EXPECT_EQ(arrow->geometry().top(), sourceBottom.y()) << "the arrow starts under the source";
        EXPECT_EQ(arrow->geometry().left() + arrow->width() / 2, sourceBottom.x())
            << "and points at its middle";
        EXPECT_EQ(card->geometry().top(), arrow->geometry().bottom() + 1);
        EXPECT_LT(card->geometry().width(), window.width() / 2);

        // A tap beside the popover is its cancel action.
        QTest::mouseClick(sheet->view(), Qt::LeftButton, {}, QPoint(20, window.height() - 20));
        EXPECT_EQ(ran, QStringList{QStringLiteral("cancel")});
        EXPECT_EQ(root->presentedViewController(), nullptr);
    }
    Animator::shared().setInstant(false);
}
