/*
 * Tests drive AlertController through a real Window whose root ViewController presents each alert.
 * The fixture switches the shared Animator to instant, so present, tap and dismiss finish inside
 * the call and the results can be checked at once. An alert is answered in one of three ways: by
 * queuing a title with answerNext before present, by clicking a button found by its object name
 * "alertAction:" plus its title, or by tap. Tests of the look rebuild AlertController::look()
 * after Fonts::load. Layout checks map widget geometry into the window or card and compare it
 * against fixed sizes.
 */
#include "Platform/UI/Controllers/AlertController.h"

#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Alerts : public testing::Test
{
protected:
    void SetUp() override
    {
        // With animations instant, present and dismiss complete synchronously, so
        // presentedViewController can be checked right after the call; TearDown turns it back off
        // so other suites keep real timing.
        Animator::shared().setInstant(true);
        window.setRootViewController(root);
        window.show();
    }
    void TearDown() override { Animator::shared().setInstant(false); }

    // Builds an alert that has not been presented, with a destructive Delete and a cancel Cancel
    // action whose handlers append "delete" or "cancel" to ran. ran is captured by reference, so
    // it has to outlive any tap on this alert.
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

    // The window is a fixture member, so it lives for the whole test, and SetUp hands root to it
    // before any alert is presented.
    Window window;
    ViewController *root = new ViewController;
};

} // namespace

TEST_F(Alerts, TheNextAnswerTapsItsActionAndClosesTheAlert)
{
    // The expected log is the answered title lowercased, e.g. "Delete" gives "delete", matching
    // what each handler appends.
    for (const QString &answer : {QStringLiteral("Delete"), QStringLiteral("Cancel")}) {
        QStringList ran;
        // Queued before present, because the check right after present expects the handler to have
        // run already, with no click.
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
    // Action buttons carry the object name "alertAction:" followed by the action title, which is
    // how every test here finds them.
    auto *button = alert->view()->findChild<QPushButton *>(QStringLiteral("alertAction:Delete"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(ran, QStringList{QStringLiteral("delete")});
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(Alerts, ATextFieldCarriesTheAnswersText)
{
    // An empty message; only the title and the text field fill the alert.
    auto *alert = new AlertController(QStringLiteral("Name your preset"), {}, AlertController::Style::alert);
    alert->addTextField(
        [](QLineEdit *field) { field->setPlaceholderText(QStringLiteral("Enter preset name")); });
    QString typed;
    // The handler reads the first text field if there is one and an empty string otherwise, so a
    // missing field fails the comparison rather than crashing.
    alert->addAction({QStringLiteral("Save"), AlertController::ActionStyle::defaultStyle, [&typed, alert] {
                          typed = alert->textFields().value(0) ? alert->textFields()[0]->text() : QString();
                      }});
    // The second argument is the text the field holds when the queued Save answer is tapped.
    AlertController::answerNext(QStringLiteral("Save"), QStringLiteral("Evening light"));
    root->present(alert, true);
    EXPECT_EQ(typed, QStringLiteral("Evening light"));
}

TEST_F(Alerts, AlertsAndActionSheetsSpeakInTheSystemFontAtThePhonesSizes)
{
    ASSERT_TRUE(Fonts::load());
    // The look is made on first use; here that is after the fonts are in.
    AlertController::look() = AlertController::Look();
    const struct
    {
        AlertController::Style style;
        // Expected title pixel size per style: 17 for an alert, 13 for an action sheet. Message,
        // action size and Cancel's weight are checked as equal for both.
        int titleSize;
    } cases[] = {{AlertController::Style::alert, 17}, {AlertController::Style::actionSheet, 13}};
    for (const auto &c : cases) {
        auto *alert = new AlertController(QStringLiteral("Warning"), QStringLiteral("Delete it?"), c.style);
        alert->addAction({QStringLiteral("Delete"), AlertController::ActionStyle::destructive, {}});
        alert->addAction({QStringLiteral("Cancel"), AlertController::ActionStyle::cancel, {}});
        root->present(alert, false);
        // Yields a default QFont when no child has that name, so a missing part fails the family
        // check below instead of dereferencing null.
        const auto fontOf = [alert](const QString &name) {
            const QWidget *part = alert->view()->findChild<QWidget *>(name);
            return part ? part->font() : QFont();
        };
        const std::string style = c.style == AlertController::Style::alert ? "alert" : "sheet";
        for (const QString &part :
             {QStringLiteral("alertTitle"), QStringLiteral("alertMessage"),
              QStringLiteral("alertAction:Delete"), QStringLiteral("alertAction:Cancel")}) {
            // QFontInfo reports the family actually resolved, so this fails if Inter did not load,
            // even though the requested family might say otherwise.
            EXPECT_EQ(QFontInfo(fontOf(part)).family(), QStringLiteral("Inter"))
                << style << " " << part.toStdString();
        }
        EXPECT_EQ(fontOf(QStringLiteral("alertTitle")).pixelSize(), c.titleSize) << style;
        EXPECT_EQ(fontOf(QStringLiteral("alertMessage")).pixelSize(), 13) << style;
        EXPECT_EQ(fontOf(QStringLiteral("alertAction:Delete")).pixelSize(), 17) << style;
        EXPECT_EQ(fontOf(QStringLiteral("alertAction:Cancel")).weight(), QFont::Bold) << style;
        // Closing each alert leaves root free to present the next case.
        alert->tap(QStringLiteral("Cancel"));
    }
}

TEST_F(Alerts, AnArabicTitleShowsWhole)
{
    ASSERT_TRUE(Fonts::load());
    // Rebuilt for the same reason as in the font test: the labels must be drawn with the fonts
    // loaded just above.
    AlertController::look() = AlertController::Look();
    // "Warning", whose dots stand high over the line.
    auto *alert = new AlertController(
        QStringLiteral("\u062A\u0646\u0628\u064A\u0647"),
        QStringLiteral("\u0647\u0644 \u062A\u0631\u064A\u062F \u062D\u0630\u0641\u0647\u061F"),
        AlertController::Style::alert);
    alert->addAction({QStringLiteral("OK"), AlertController::ActionStyle::cancel, {}});
    root->present(alert, false);
    for (const QString &name : {QStringLiteral("alertTitle"), QStringLiteral("alertMessage")}) {
        auto *label = alert->view()->findChild<QLabel *>(name);
        ASSERT_NE(label, nullptr);
        // Only the label is rendered, onto a transparent image, so any pixel with alpha comes from
        // the label's own text.
        QImage drawn(label->size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        // Text that reaches the label's top or bottom row is cut off there.
        for (const int y : {0, drawn.height() - 1}) {
            for (int x = 0; x < drawn.width(); ++x) {
                ASSERT_EQ(qAlpha(drawn.pixel(x, y)), 0) << name.toStdString() << " drawn up to row " << y;
            }
        }
    }
    alert->tap(QStringLiteral("OK"));
}

// On a tablet an action sheet stands below the spot it is anchored at, its arrow on the
// spot, or without an arrow centred on it; the cancel action is a tap outside the card.
TEST_F(Alerts, APopoverSheetPointsAtItsAnchorAndCancelsOnATapOutside)
{
    // A separate tablet window with its own root, because the popover placement under test applies
    // to the tablet profile.
    Window tablet(DeviceProfile::tablet());
    auto *screen = new ViewController;
    tablet.setRootViewController(screen);
    tablet.show();
    QStringList ran;
    using Arrow = AlertController::PopoverArrow;
    // Builds an action sheet with no title or message, anchored at a zero-size rect at spot inside
    // anchorView, with the arrow up unless told otherwise.
    const auto sheet = [&ran](QPointF spot, QWidget *anchorView, Arrow arrow = Arrow::up) {
        auto *alert = new AlertController({}, {}, AlertController::Style::actionSheet);
        alert->addAction({QStringLiteral("Camera"), AlertController::ActionStyle::defaultStyle,
                          [&ran] { ran << QStringLiteral("camera"); }});
        alert->addAction({QStringLiteral("Cancel"), AlertController::ActionStyle::cancel,
                          [&ran] { ran << QStringLiteral("cancel"); }});
        alert->setPopoverAnchor({anchorView, QRectF(spot, QSizeF()), arrow});
        return alert;
    };

    const struct
    {
        QPointF spot;
        Arrow arrow;
        // Worked examples for the 304-wide card in an 820-wide window. Spot x 410 gives 410 - 152
        // = 258. Spot x 30 would give -122, so the card is held at 16. Spot x 810 would reach 962,
        // past 804, so the card is held at 820 - 16 - 304 = 500.
        int expectedLeft; // the card keeps 16 points from the window's sides
    } spots[] = {
        {{410, 880}, Arrow::up, 410 - 304 / 2},
        {{30, 500}, Arrow::up, 16},
        {{810, 500}, Arrow::up, 820 - 16 - 304},
        {{410, 590}, Arrow::none, 410 - 304 / 2},
        {{30, 590}, Arrow::none, 16},
    };
    for (const auto &[spot, arrow, expectedLeft] : spots) {
        SCOPED_TRACE(QStringLiteral("%1, %2%3")
                         .arg(spot.x())
                         .arg(spot.y())
                         .arg(arrow == Arrow::none ? QStringLiteral(", no arrow") : QString())
                         .toStdString());
        AlertController *alert = sheet(spot, screen->view(), arrow);
        screen->present(alert, true);
        const QWidget *card = alert->view()->findChild<QWidget *>(QStringLiteral("alertCard"));
        ASSERT_NE(card, nullptr);
        // The card's rect in tablet window coordinates, comparable with the spot.
        const QRect frame(card->mapTo(&tablet, QPoint(0, 0)), card->size());
        if (arrow == Arrow::up) {
            // With an arrow the card, arrow included, starts exactly at the spot's y; without one,
            // only its centre is compared, allowing one point for rounding.
            EXPECT_EQ(frame.top(), int(spot.y()));
        } else {
            EXPECT_LE(std::abs(frame.center().y() - int(spot.y())), 1) << frame.center().y();
        }
        EXPECT_EQ(frame.left(), expectedLeft);
        EXPECT_EQ(frame.width(), 304);
        // The popover has no Cancel button; its cancel action is reached by tapping outside the
        // card.
        EXPECT_EQ(alert->view()->findChild<QPushButton *>(QStringLiteral("alertAction:Cancel")), nullptr);
        const auto *camera = alert->view()->findChild<QPushButton *>(QStringLiteral("alertAction:Camera"));
        ASSERT_NE(camera, nullptr);
        // The action starts right below the arrow, or at the card's top without one.
        EXPECT_EQ(camera->y(), arrow == Arrow::up ? 13 : 0);
        // Dismissed without animation so the next spot presents onto a free screen.
        screen->dismiss(false);
    }

    screen->present(sheet({410, 880}, screen->view()), true);
    // Point (40, 40) of the presented view lies outside the card, which for spot (410, 880) starts
    // at x 258 and y 880.
    QTest::mouseClick(AlertController::lastShown()->view(), Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(ran, QStringList{QStringLiteral("cancel")});
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// Two actions share a row, as on the phone, when both titles fit their half: the first on
// the leading side, mirrored in a right-to-left language. One action, three, or a title
// too long for half the card stand in a column across the whole card.
TEST_F(Alerts, TwoActionsStandSideBySideWhenTheirTitlesFit)
{
    // A title too long to fit half the 270-wide card, which forces the column layout.
    const QString tooLong = QStringLiteral("Delete every picture in the collection");
    const struct
    {
        const char *name;
        QStringList titles;
        bool sideBySide;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"two", {QStringLiteral("Cancel"), QStringLiteral("OK")}, true, Qt::LeftToRight},
        {"two, right to left", {QStringLiteral("Cancel"), QStringLiteral("OK")}, true, Qt::RightToLeft},
        {"one", {QStringLiteral("OK")}, false, Qt::LeftToRight},
        {"three",
         {QStringLiteral("Cancel"), QStringLiteral("Keep"), QStringLiteral("Delete")},
         false,
         Qt::LeftToRight},
        {"a long title", {QStringLiteral("Cancel"), tooLong}, false, Qt::LeftToRight},
    };
    for (const auto &c : cases) {
        // Set before the alert is built so its row is laid out in this direction; it is restored
        // to left to right after the loop so later tests are unaffected.
        QGuiApplication::setLayoutDirection(c.direction);
        auto *alert = new AlertController(QStringLiteral("Warning"), QStringLiteral("Delete it?"),
                                          AlertController::Style::alert);
        for (const QString &title : c.titles) {
            alert->addAction({title, AlertController::ActionStyle::defaultStyle, {}});
        }
        root->present(alert, false);
        QList<QRect> frames;
        for (const QString &title : c.titles) {
            const auto *button =
                alert->view()->findChild<QPushButton *>(QStringLiteral("alertAction:") + title);
            ASSERT_NE(button, nullptr) << c.name;
            frames << QRect(button->mapTo(&window, QPoint(0, 0)), button->size());
        }
        const QRect card = alert->view()->findChild<QWidget *>(QStringLiteral("alertCard"))->geometry();
        if (c.sideBySide) {
            // In right to left the first action stands on the right, so leading is the second
            // frame.
            const QRect leading = c.direction == Qt::LeftToRight ? frames[0] : frames[1];
            const QRect trailing = c.direction == Qt::LeftToRight ? frames[1] : frames[0];
            EXPECT_EQ(leading.top(), trailing.top()) << c.name;
            EXPECT_EQ(leading.height(), 44) << c.name;
            EXPECT_EQ(leading.left(), card.left()) << c.name;
            EXPECT_EQ(trailing.right(), card.right()) << c.name;
            // A hairline between the two halves.
            EXPECT_EQ(trailing.left() - leading.right() - 1, 1) << c.name;
            EXPECT_LE(std::abs(leading.width() - trailing.width()), 1) << c.name;
            EXPECT_EQ(leading.bottom(), card.bottom()) << c.name;
        } else {
            for (int i = 0; i < frames.size(); ++i) {
                // In a column each button spans the whole card, 270 wide and 44 high.
                EXPECT_EQ(frames[i].width(), 270) << c.name << " " << i;
                EXPECT_EQ(frames[i].height(), 44) << c.name << " " << i;
                if (i > 0) {
                    // Each button starts on the row just after the previous one's bottom, with no
                    // gap between them.
                    EXPECT_EQ(frames[i].top(), frames[i - 1].bottom() + 1) << c.name << " " << i;
                }
            }
        }
        // Tapping any action closes the alert before the next case.
        alert->tap(c.titles.first());
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The text field is the phone's rounded inset, darker than the card, its text and
// placeholder at the message's size.
TEST_F(Alerts, TheTextFieldIsARoundedInsetAtTheMessagesSize)
{
    ASSERT_TRUE(Fonts::load());
    AlertController::look() = AlertController::Look();
    // An alert with only a text field and one OK action; no message.
    auto *alert = new AlertController(QStringLiteral("Name your preset"), {}, AlertController::Style::alert);
    alert->addTextField();
    alert->addAction({QStringLiteral("OK"), AlertController::ActionStyle::defaultStyle, {}});
    root->present(alert, false);
    QLineEdit *field = alert->textFields().value(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->font().pixelSize(), 13);
    const QWidget *card = alert->view()->findChild<QWidget *>(QStringLiteral("alertCard"));
    const QRect frame(field->mapTo(card, QPoint(0, 0)), field->size());
    EXPECT_EQ(frame.left(), 16);
    // Inset 16 on each side of the 270-wide card leaves 238.
    EXPECT_EQ(frame.width(), 270 - 32);

    field->setText(QString()); // nothing drawn over the field's middle
    QWidget *shown = alert->view();
    // The whole presented view is rendered to an image, so the colours checked are what is
    // actually drawn, card behind field included.
    const QImage drawn = shown->grab().toImage();
    const QRect inWindow(field->mapTo(shown, QPoint(0, 0)), field->size());
    // Inside, the field's own darker colour; at its corner, the card shows round it.
    EXPECT_EQ(drawn.pixelColor(inWindow.center()), AlertController::look().field);
    // The field's top-left pixel falls outside its rounded corner, so it shows the card colour,
    // not the field colour.
    EXPECT_EQ(drawn.pixelColor(inWindow.topLeft()), AlertController::look().card);
    alert->tap(QStringLiteral("OK"));
}
