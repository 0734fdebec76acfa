/*
 * Tests a multi-line TextView and a one-line TextField inside a shown, active Window. They cover
 * the placeholder, text set in code versus typed edits, pasting, the return key, insets in both
 * layout directions, a DoneBar that stands in for the keyboard and announces itself through
 * KeyboardNotifications, which focus losses end editing, and a change filter that refuses edits.
 * The colour checks grab the view and look for pure red text ink or pure green placeholder ink.
 */
#include "Platform/UI/Controls/DoneBar.h"
#include "Platform/UI/Controls/KeyboardNotifications.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Pure colours, so a glyph's antialiased edge still tells which colour drew it.
const QColor textColor{255, 0, 0};
const QColor placeholderColor{0, 255, 0};

// Which of the two colours appear anywhere in a grab; each flag stays false unless some pixel
// matches.
struct Ink
{
    bool text = false;
    bool placeholder = false;
};

// Which of the two colours the view's pixels show.
Ink inkOf(QWidget *view)
{
    const QImage image = view->grab().toImage();
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Red above 128 with green below 64 marks text, and the reverse marks the placeholder;
            // blended edge pixels that pass neither test are not counted.
            ink.text = ink.text || (pixel.red() > 128 && pixel.green() < 64);
            ink.placeholder = ink.placeholder || (pixel.green() > 128 && pixel.red() < 64);
        }
    }
    return ink;
}

// A text view and a one-line field in a shown, active phone window.
class TextInput : public testing::Test
{
protected:
    void SetUp() override
    {
        textView = new TextView(&window);
        textView->setGeometry(20, 100, 300, 160);
        textView->setPlaceholder(QStringLiteral("Describe a picture"));
        textView->setTextColor(textColor);
        textView->setPlaceholderColor(placeholderColor);
        textView->setBoxLook({Qt::black, 16.0, 0.0, {}});
        QFont big = textView->font();
        big.setPixelSize(28);
        textView->setFont(big);
        textField = new TextField(&window);
        textField->setGeometry(20, 300, 300, 40);
        window.show();
        window.activateWindow();
        // ASSERT in SetUp ends the test if the window never becomes active, since edit() relies on
        // hasFocus, which needs the window to be active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void edit(QWidget *input)
    {
        // The mouse is given as the focus reason, and edit() fails the test at once if the focus
        // did not arrive.
        input->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(input->hasFocus());
    }

    Window window;
    TextView *textView = nullptr;
    TextField *textField = nullptr;
};

TEST_F(TextInput, PlaceholderLeavesForEditingAndComesBackOnlyWhenNothingWasTyped)
{
    QSignalSpy began(textView, &TextView::didBeginEditing);
    QSignalSpy ended(textView, &TextView::didEndEditing);
    EXPECT_TRUE(textView->isShowingPlaceholder());
    EXPECT_TRUE(inkOf(textView).placeholder);

    edit(textView);
    EXPECT_FALSE(textView->isShowingPlaceholder());
    EXPECT_FALSE(inkOf(textView).placeholder);
    // Ending an edit with nothing typed brings the placeholder back and leaves the text empty;
    // each beginning and each end is reported once.
    textView->endEditing();
    EXPECT_FALSE(textView->hasFocus());
    EXPECT_TRUE(textView->isShowingPlaceholder());
    EXPECT_EQ(textView->text(), QString());
    EXPECT_EQ(began.count(), 1);
    EXPECT_EQ(ended.count(), 1);

    edit(textView);
    QTest::keyClicks(textView, QStringLiteral("a cat"));
    textView->endEditing();
    EXPECT_FALSE(textView->isShowingPlaceholder());
    EXPECT_EQ(textView->text(), QStringLiteral("a cat"));
    const Ink typed = inkOf(textView);
    EXPECT_TRUE(typed.text);
    EXPECT_FALSE(typed.placeholder);
    EXPECT_EQ(began.count(), 2);
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(TextInput, TextSetInCodeShowsInTheTextColourWithoutCountingAsAnEdit)
{
    QSignalSpy changed(textView, &TextView::didChange);
    textView->setText(QStringLiteral("a dog"));
    const Ink ink = inkOf(textView);
    EXPECT_TRUE(ink.text);
    EXPECT_FALSE(ink.placeholder);

    // An empty text set in code is still a text: the placeholder waits for editing to end.
    textView->setText({});
    EXPECT_FALSE(textView->isShowingPlaceholder());
    edit(textView);
    textView->endEditing();
    EXPECT_TRUE(textView->isShowingPlaceholder());

    textView->setText(QStringLiteral("a bird"));
    // showPlaceholder drops the text set in code, so text() then returns an empty string.
    textView->showPlaceholder();
    EXPECT_TRUE(textView->isShowingPlaceholder());
    EXPECT_EQ(textView->text(), QString());
    // Neither setText nor showPlaceholder counted as a change.
    EXPECT_EQ(changed.count(), 0);

    edit(textView);
    QTest::keyClicks(textView, QStringLiteral("ab"));
    QTest::keyClick(textView, Qt::Key_Backspace);
    // Two typed characters and one backspace give three didChange signals, one for each edit.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(TextInput, PastingReportsThePasteAndInsertsThePlainText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("dog"));
    QSignalSpy pasted(textView, &TextView::pasted);
    QSignalSpy changed(textView, &TextView::didChange);
    edit(textView);
    QTest::keyClicks(textView, QStringLiteral("a cat "));
    // Counts the changes made by typing, so the paste can be checked to add at least one more.
    const int typed = changed.count();

    QTest::keySequence(textView, QKeySequence::Paste);

    // The clipboard text goes in at the cursor, after the typed space.
    EXPECT_EQ(textView->text(), QStringLiteral("a cat dog"));
    EXPECT_EQ(pasted.count(), 1);
    EXPECT_GT(changed.count(), typed);
}

// Where the return key is the keyboard's done key it ends editing instead of typing a
// line break; a pasted line break still goes in.
TEST_F(TextInput, ReturnKeyEndsEditingOnlyWhereItIsTheDoneKey)
{
    edit(textView);
    QTest::keyClicks(textView, QStringLiteral("a"));
    QTest::keyClick(textView, Qt::Key_Return);
    // By default return types a line break and editing goes on.
    EXPECT_EQ(textView->text(), QStringLiteral("a\n"));
    EXPECT_TRUE(textView->isEditing());

    textView->setReturnKeyEndsEditing(true);
    textView->setText({});
    QSignalSpy ended(textView, &TextView::didEndEditing);
    // Return and Enter both end editing; each round starts editing again and types one "b".
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        edit(textView);
        QTest::keyClicks(textView, QStringLiteral("b"));
        QTest::keyClick(textView, key);
        EXPECT_FALSE(textView->isEditing());
    }
    EXPECT_EQ(ended.count(), 2);
    // The key typed nothing in either round, so the two rounds leave "bb".
    EXPECT_EQ(textView->text(), QStringLiteral("bb"));

    QGuiApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
    edit(textView);
    QTest::keySequence(textView, QKeySequence::Paste);
    // Pasted at the end with its line break kept, and editing goes on.
    EXPECT_EQ(textView->text(), QStringLiteral("bbone\ntwo"));
    EXPECT_TRUE(textView->isEditing());
}

// The wide inset keeps the text clear of buttons on the trailing side, and the cursor
// of an empty input waits at the leading edge of the text, visible.
TEST_F(TextInput, TextKeepsItsInsetsAndStartsAtTheLeadingSideInEitherDirection)
{
    // Left 20 and right 60, so the two sides differ and swapping the direction shows up in the
    // edges.
    textView->setTextInsets(QMargins(20, 10, 60, 10));
    const int width = textView->width();
    const struct
    {
        Qt::LayoutDirection direction;
        int textLeft;
        int textRight;
        int cursorX;
    } cases[] = {
        {Qt::LeftToRight, 20, width - 60, 20},
        {Qt::RightToLeft, 60, width - 20, width - 20},
        {Qt::LeftToRight, 20, width - 60, 20},
    };
    edit(textView);
    // The third case goes back to left-to-right to check that the edges return after a swap.
    for (const auto &c : cases) {
        window.setLayoutDirection(c.direction);
        const QRect area = textView->viewport()->geometry();
        // The document's margin is added inside the viewport, so each text edge is the viewport's
        // edge moved in by that margin.
        const int room = int(textView->document()->documentMargin());
        EXPECT_EQ(area.left() + room, c.textLeft) << c.direction;
        // QRect::right() is one less than left plus width, hence the + 1.
        EXPECT_EQ(area.right() + 1 - room, c.textRight) << c.direction;
        // cursorRect is in viewport coordinates; moving it by the viewport's top-left puts it in
        // the view's coordinates.
        const QRect cursor = textView->cursorRect().translated(area.topLeft());
        EXPECT_NEAR(cursor.center().x(), c.cursorX, 1) << c.direction;
        EXPECT_TRUE(area.contains(cursor.center())) << c.direction;
    }
}

TEST_F(TextInput, DoneBarShowsAtTheWindowsFootWhileEditingAndItsTapEndsEditing)
{
    auto *bar = new DoneBar(QStringLiteral("Done"));
    textView->setDoneBar(bar);
    QSignalSpy ended(textView, &TextView::didEndEditing);
    EXPECT_FALSE(bar->isVisible());

    edit(textView);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), &window);
    // The bar spans the window's width at its foot, and its height grows by the window's bottom
    // safe-area inset.
    EXPECT_EQ(bar->geometry(),
              QRect(0, window.height() - DoneBar::barHeight - window.safeAreaInsets().bottom(),
                    window.width(), DoneBar::barHeight + window.safeAreaInsets().bottom()));

    // A tap beside the item keeps the editing; a tap on it ends it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, DoneBar::barHeight / 2));
    EXPECT_TRUE(textView->hasFocus());
    EXPECT_EQ(ended.count(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->titleRect().center());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(textView->hasFocus());
    EXPECT_FALSE(bar->isVisible());
}

// As the phone's keyboard does, the bar says where it stands whenever it rises, moves
// with the window, or goes.
TEST_F(TextInput, DoneBarAnnouncesItselfAsTheKeyboard)
{
    auto *bar = new DoneBar(QStringLiteral("Done"));
    textView->setDoneBar(bar);
    QList<KeyboardNotifications::Info> shows;
    QList<KeyboardNotifications::Info> hides;
    QObject listener;
    // The listener object is the context of both connections, so the lambdas are disconnected when
    // it is destroyed, which is before the lists they capture, declared earlier.
    QObject::connect(&KeyboardNotifications::shared(), &KeyboardNotifications::willShow, &listener,
                     [&shows](const KeyboardNotifications::Info &info) { shows << info; });
    QObject::connect(&KeyboardNotifications::shared(), &KeyboardNotifications::willHide, &listener,
                     [&hides](const KeyboardNotifications::Info &info) { hides << info; });

    edit(textView);
    ASSERT_EQ(shows.size(), 1);
    // The announced end frame is the bar's own geometry, and the duration is DoneBar's constant.
    EXPECT_EQ(shows.last().endFrame, bar->geometry());
    EXPECT_EQ(shows.last().animationDuration, DoneBar::animationDuration);
    EXPECT_TRUE(hides.isEmpty());

    const QSize before = window.size();
    // Shrinking the window by 100 moves its foot; the bar follows and announces again, possibly
    // later, hence the wait.
    window.setFixedSize(before.width(), before.height() - 100);
    ASSERT_TRUE(QTest::qWaitFor([&shows] { return shows.size() >= 2; }, 5000));
    EXPECT_EQ(shows.size(), 2);
    EXPECT_EQ(shows.last().endFrame, bar->geometry());
    EXPECT_EQ(bar->geometry().bottom() + 1, window.height());

    textView->endEditing();
    ASSERT_EQ(hides.size(), 1);
    ASSERT_TRUE(hides.last().endFrame.has_value());
    EXPECT_GE(hides.last().endFrame->top(), window.height()) << "it leaves below the window's edge";
    EXPECT_EQ(hides.last().animationDuration, DoneBar::animationDuration);
    window.setFixedSize(before);
    ASSERT_TRUE(QTest::qWaitFor([this, &before] { return window.size() == before; }, 5000));
    // Delivers posted events so that any late announcement is counted before the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shows.size(), 2) << "a bar that went no longer follows the window";
}

TEST_F(TextInput, DoneBarSitsAtTheLeadingSideUnderRightToLeft)
{
    auto *bar = new DoneBar(QStringLiteral("تم"));
    textView->setDoneBar(bar);
    window.setLayoutDirection(Qt::RightToLeft);
    edit(textView);
    // Under right-to-left the title sits in the left half; switching back while editing moves it
    // to the right half.
    EXPECT_LT(bar->titleRect().center().x(), bar->width() / 2);
    window.setLayoutDirection(Qt::LeftToRight);
    EXPECT_GT(bar->titleRect().center().x(), bar->width() / 2);
}

TEST_F(TextInput, OnlyAButtonThatTakesNoFocusLeavesTheEditingAlone)
{
    const struct
    {
        Qt::FocusPolicy policy;
        bool stillEditing;
    } cases[] = {{Qt::NoFocus, true}, {Qt::StrongFocus, false}};
    for (const auto &c : cases) {
        // A new button each round, destroyed at the end of the round.
        QPushButton button(QStringLiteral("Paste"), &window);
        button.setGeometry(20, 400, 100, 40);
        button.setFocusPolicy(c.policy);
        button.show();
        QSignalSpy clicked(&button, &QPushButton::clicked);
        edit(textView);

        QTest::mouseClick(&button, Qt::LeftButton);

        EXPECT_EQ(clicked.count(), 1) << c.policy;
        EXPECT_EQ(textView->isEditing(), c.stillEditing) << c.policy;
        EXPECT_EQ(textView->hasFocus(), c.stillEditing) << c.policy;
    }
}

// Focus that goes to the window's activation or to a popup (the context menu) comes
// back to the same input; only a real move of the focus ends editing.
TEST_F(TextInput, FocusLostToTheWindowOrAPopupKeepsEditing)
{
    const struct
    {
        Qt::FocusReason reason;
        bool stillEditing;
    } cases[] = {
        {Qt::ActiveWindowFocusReason, true}, {Qt::PopupFocusReason, true},  {Qt::MouseFocusReason, false},
        {Qt::TabFocusReason, false},         {Qt::OtherFocusReason, false},
    };
    for (const auto &c : cases) {
        for (QWidget *input : {static_cast<QWidget *>(textView), static_cast<QWidget *>(textField)}) {
            edit(input);
            // The focus-out event is sent straight to the input, so only its reason differs
            // between cases and the focus itself never moves.
            QFocusEvent focusOut(QEvent::FocusOut, c.reason);
            QApplication::sendEvent(input, &focusOut);
            const bool editing = input == textView ? textView->isEditing() : textField->isEditing();
            EXPECT_EQ(editing, c.stillEditing) << c.reason << " " << input->metaObject()->className();
            // Clears the focus so the next edit() starts a new edit.
            input->clearFocus();
        }
    }
}

TEST_F(TextInput, TextFieldBeginsAndEndsEditingWithTheFocus)
{
    QSignalSpy began(textField, &TextField::didBeginEditing);
    QSignalSpy ended(textField, &TextField::didEndEditing);

    edit(textField);
    EXPECT_TRUE(textField->isEditing());
    edit(textView);
    // Focus moving to the text view ends the field's editing.
    EXPECT_FALSE(textField->isEditing());
    edit(textField);
    textField->endEditing();

    EXPECT_FALSE(textField->hasFocus());
    EXPECT_FALSE(textField->isEditing());
    // Two beginnings and two ends: the first edit ended by the focus move, the second by
    // endEditing.
    EXPECT_EQ(began.count(), 2);
    EXPECT_EQ(ended.count(), 2);
}

TEST_F(TextInput, ARefusedEditPutsNothingInAndLeavesTheUndoHistoryAlone)
{
    // The filter accepts any resulting text of at most five characters.
    textView->setChangeFilter([](const QString &text) { return text.size() <= 5; });
    QSignalSpy changed(textView, &TextView::didChange);
    edit(textView);
    QTest::keyClicks(textView, QStringLiteral("abc"));
    QTest::keyClick(textView, Qt::Key_Home);
    QTest::keyClicks(textView, QStringLiteral("xy"));
    ASSERT_EQ(textView->text(), QStringLiteral("xyabc"));
    // Five typed characters give five changes, and the text is now at the limit.
    ASSERT_EQ(changed.count(), 5);

    QTest::keyClicks(textView, QStringLiteral("z"));
    QTest::keyClick(textView, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("123"));
    textView->paste();
    // "z", return and the pasted "123" would each make six or more characters, so all three are
    // refused and the text stays as it was.
    EXPECT_EQ(textView->text(), QStringLiteral("xyabc"));
    // The cursor stays where typing left it, after "xy".
    EXPECT_EQ(textView->textCursor().position(), 2);
    EXPECT_EQ(changed.count(), 5) << "a refused edit is no change";

    // A selection that the insertion replaces leaves room for it.
    QTest::keyClick(textView, Qt::Key_Left, Qt::ShiftModifier);
    // Shift+Left selects "y", and typing "Y" replaces it, so the text stays at five characters and
    // is accepted.
    QTest::keyClicks(textView, QStringLiteral("Y"));
    EXPECT_EQ(textView->text(), QStringLiteral("xYabc"));

    while (textView->document()->isUndoAvailable()) {
        textView->undo();
    }
    EXPECT_EQ(textView->text(), QString());
    while (textView->document()->isRedoAvailable()) {
        textView->redo();
        // Every redo step must stay within the filter, so no refused edit sits in the history.
        EXPECT_LE(textView->text().size(), 5) << textView->text().toStdString();
    }
    EXPECT_EQ(textView->text(), QStringLiteral("xYabc"));
}

TEST_F(TextInput, AnEditRefusedOnlyAfterTheFactIsTakenBackWithTheUndoHistory)
{
    // Accepts any text that has no tab character.
    textView->setChangeFilter([](const QString &text) { return !text.contains(QLatin1Char('\t')); });
    QSignalSpy changed(textView, &TextView::didChange);
    edit(textView);
    QTest::keyClicks(textView, QStringLiteral("abc"));
    QTest::keyClick(textView, Qt::Key_Left);

    // A tab is no typed text the view can check beforehand.
    QTest::keyClick(textView, Qt::Key_Tab);

    EXPECT_EQ(textView->text(), QStringLiteral("abc"));
    EXPECT_EQ(textView->textCursor().position(), 2);
    // The three changes are the three typed letters; the tab added none.
    EXPECT_EQ(changed.count(), 3);
    // After the tab is taken back the text is "abc" with the cursor between "b" and "c", and the
    // document offers neither undo nor redo.
    EXPECT_FALSE(textView->document()->isUndoAvailable());
    EXPECT_FALSE(textView->document()->isRedoAvailable());
}

} // namespace

// A text longer than the box shows whole lines only: none is cut through above the
// box's bottom padding.
TEST_F(TextInput, ALongTextShowsNoLineCutThroughAtTheBottom)
{
    // Top and bottom insets of 19, used again in the height set below.
    textView->setTextInsets(QMargins(20, 19, 60, 19));
    // One paragraph that wraps into more lines than the box holds.
    textView->setText(QStringLiteral("Hxg ").repeated(24).trimmed());
    // Room for three and a half lines between the paddings: the fourth has half a line.
    const qreal line = textView->document()->firstBlock().layout()->lineAt(0).height();
    textView->resize(textView->width(), 19 + 19 + qRound(3.5 * line));
    const QImage image = textView->grab().toImage();
    // The heights of the runs of rows with text ink, top to bottom.
    QList<int> runs;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // A row is inked once any of its pixels is text-coloured; the inner loop stops at the
        // first such pixel.
        for (int x = 0; x < image.width() && !ink; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ink = pixel.red() > 128 && pixel.green() < 64;
        }
        // A new run starts at an inked row that follows an uninked one.
        if (ink && !inRun) {
            runs.append(0);
        }
        if (ink) {
            ++runs.last();
        }
        inRun = ink;
    }
    // More lines than the box holds, yet each one shown is drawn whole.
    ASSERT_GE(runs.size(), 2);
    // Between two and five runs, one for each line shown.
    ASSERT_LT(runs.size(), 6);
    for (const int run : runs) {
        // Every run must be as tall as the first, since a line cut at the bottom would leave a
        // shorter run.
        EXPECT_EQ(run, runs.first()) << testing::PrintToString(runs);
    }
}
