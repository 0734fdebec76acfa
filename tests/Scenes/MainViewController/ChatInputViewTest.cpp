/*
 * Checks ChatInputView at the bottom of a shown, active phone window. It covers the placeholder
 * and counter, when sending is enabled, the 600-character limit, what reaches the delegate, the
 * scan and clear buttons, how the field grows with its text, and how it rises above the Done bar
 * or the keyboard. The fixture pins the bar to the bottom of a screen widget with an AnchorLayout.
 * After each tap, typed text or paste it calls settle, so the bar's new height is applied before
 * anything is checked. Buttons and the counter label are found by object name, and positions are
 * read in window coordinates.
 */
#include "Scenes/MainViewController/ChatInputView.h"

#include "Common/Extension/AppColors.h"
#include "InstantAnimations.h"
#include "Persistence/AppSettings.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/DoneBar.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "fakes/RecordingHaptics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Five code points, one character to a reader.
const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;

struct RecordingDelegate : QObject, ChatInputViewDelegate
{
    // Each call is logged as a string, with the sent text after "send:", so a test compares the
    // whole sequence in one check.
    void didTapSend(const QString &text) override { calls << u"send:"_s + text; }
    void didTapScanText() override { calls << u"scan"_s; }
    QStringList calls;
};

// The bar along the bottom of a shown, active phone window, as a screen would place it.
class ChatInputViewTest : public testing::Test
{
public:
    void SetUp() override
    {
        // The app's own font sets the height of a line.
        ASSERT_TRUE(Fonts::load());
        AppColors::registerNamedColors();
        // A plain widget filling the window stands in for a screen; the bar is its child and is
        // placed by its anchors, not sized by hand.
        auto *screen = new QWidget(&window);
        screen->setGeometry(window.rect());
        bar = new ChatInputView(screen);
        bar->setDelegate(&delegate);
        auto *layout = new AnchorLayout(screen);
        // Only leading, trailing and bottom are pinned, so the bar decides its own height, which
        // the tests read back.
        layout->pin(bar)
            .leading(Anchor::parent().leading)
            .trailing(Anchor::parent().trailing)
            .bottom(Anchor::parent().bottom);
        window.show();
        window.activateWindow();
        // Focus, and so edit(), needs an active window; the assertion stops setup if the window
        // never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        settle();
    }

    // Lets the screen lay the bar out again after it asked for another height.
    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

    Button *button(const char *name) const { return bar->findChild<Button *>(QLatin1String(name)); }
    // How much of the button shows: its view's alpha times the button's own dimming.
    qreal shownAlpha(const char *name) const
    {
        // The product catches dimming set on either the view or the button; a disabled send button
        // shows 0.4 here.
        return ViewAnimation::alpha(button(name)) * button(name)->shownAlpha();
    }
    void tap(const char *name) const
    {
        // Clicks the button's centre in its own coordinates; a hidden button receives nothing.
        QTest::mouseClick(button(name), Qt::LeftButton, {}, button(name)->rect().center());
        settle();
    }
    TextView *field() const { return bar->textView(); }
    QString counter() const { return bar->findChild<QLabel *>(u"chatCounterLabel"_s)->text(); }
    // The field's rect in window coordinates, so positions compare against the window's 852-point
    // height.
    QRect fieldInWindow() const { return QRect(field()->mapTo(&window, QPoint()), field()->size()); }

    void edit() const
    {
        field()->setFocus(Qt::MouseFocusReason);
        // Stops the test at once if focus did not start editing, since typed keys would otherwise
        // go nowhere.
        ASSERT_TRUE(field()->isEditing());
    }
    // Line breaks as the Return key types them.
    void type(const QString &text) const
    {
        const QStringList lines = text.split(u'\n');
        // "a\nb" becomes keyClicks "a", Return, keyClicks "b"; a trailing line break leaves an
        // empty last line, so only a Return is sent.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(field(), Qt::Key_Return);
            }
            QTest::keyClicks(field(), lines.at(i));
        }
        settle();
    }
    void paste(const QString &text) const
    {
        QGuiApplication::clipboard()->setText(text);
        // Goes through the field's own paste, so pasted text meets the same length check as typed
        // text.
        field()->paste();
        settle();
    }

    // Which of the scan and clear buttons shows: exactly one does.
    QString shownButton() const
    {
        const bool clear = button("clearTextButton")->isVisibleTo(bar);
        if (clear == button("scanTextButton")->isVisibleTo(bar)) {
            // Returned as text so that a failing check prints what was seen.
            return u"both or neither"_s;
        }
        return clear ? u"clear"_s : u"scan"_s;
    }

    // Declared first, so it is constructed before and destroyed after the window and the bar.
    InstantAnimations instant;
    Window window;
    RecordingDelegate delegate;
    // Owned by the screen widget, which the window owns; the fixture keeps only a pointer.
    ChatInputView *bar = nullptr;
};

TEST_F(ChatInputViewTest, AFreshBarShowsThePlaceholderAndCannotSend)
{
    EXPECT_TRUE(field()->isShowingPlaceholder());
    EXPECT_EQ(field()->placeholder(), u"Describe what you want to create…"_s);
    EXPECT_FALSE(bar->hasText());
    EXPECT_EQ(counter(), u"0 / 600"_s);
    EXPECT_EQ(shownButton(), u"scan"_s);
    EXPECT_FALSE(button("sendButton")->isEnabled());
    EXPECT_DOUBLE_EQ(shownAlpha("sendButton"), 0.4);

    // 24 above the field, the field, and 12 above the safe area's 34 at the bottom.
    EXPECT_EQ(fieldInWindow().height(), 60);
    // 852 − 34 − 12 = 806: the field ends 12 above the 34-point safe area.
    EXPECT_EQ(fieldInWindow().bottom() + 1, 852 - 34 - 12);
    // The bar is 24 + 60 + 12 + 34 = 130 tall, so its top is at 852 − 130 = 722, across the full
    // 393 width.
    EXPECT_EQ(bar->geometry(), QRect(0, 852 - (24 + 60 + 12 + 34), 393, 24 + 60 + 12 + 34));
}

TEST_F(ChatInputViewTest, SendIsEnabledOnlyForTextThatIsMoreThanWhiteSpace)
{
    const struct
    {
        const char *name;
        QString typed;
        // Set through setSendButtonForcedDisabled, which holds send back even for text that could
        // be sent.
        bool forcedDisabled;
        bool canSend;
    } cases[] = {
        {"spaces", u"   "_s, false, false},
        {"spaces and a line break", u" \n "_s, false, false},
        {"a word", u"cat"_s, false, true},
        {"a word while the owner holds sending back", u"cat"_s, true, false},
    };
    for (const auto &c : cases) {
        // The fixture's bar serves every case, so each case starts from an empty field.
        bar->clearTextView();
        bar->setSendButtonForcedDisabled(c.forcedDisabled);
        edit();
        type(c.typed);

        EXPECT_TRUE(bar->hasText()) << c.name;
        EXPECT_EQ(shownButton(), u"clear"_s) << c.name;
        // Every typed character counts, white space and line breaks included: " \n " shows "3 /
        // 600".
        EXPECT_EQ(counter(), u"%1 / 600"_s.arg(c.typed.size())) << c.name;
        EXPECT_EQ(button("sendButton")->isEnabled(), c.canSend) << c.name;
        EXPECT_DOUBLE_EQ(shownAlpha("sendButton"), c.canSend ? 1.0 : 0.4) << c.name;
    }
}

TEST_F(ChatInputViewTest, AnEditThatWouldPassSixHundredCharactersIsRefusedWhole)
{
    // The family emoji plus 599 letters is exactly 600 characters as the counter reads them.
    const QString full = family + QString(599, u'a');
    edit();
    paste(full);
    ASSERT_EQ(field()->text(), full);
    EXPECT_EQ(counter(), u"600 / 600"_s) << "an emoji of several code points counts once";

    // A 601st character is refused, leaving the text and the counter unchanged.
    type(u"b"_s);
    EXPECT_EQ(field()->text(), full);
    EXPECT_EQ(counter(), u"600 / 600"_s);

    // Removes one 'a' from the end, giving 599; pasting "xy" would make 601, so neither letter
    // goes in.
    QTest::keyClick(field(), Qt::Key_Backspace);
    paste(u"xy"_s);
    EXPECT_EQ(field()->text(), family + QString(598, u'a')) << "nothing of a paste too long goes in";
    EXPECT_EQ(counter(), u"599 / 600"_s);

    // The emoji counts as one character, so it fits in the last place: 599 + 1 = 600.
    paste(family);
    EXPECT_EQ(field()->text(), family + QString(598, u'a') + family);
    EXPECT_EQ(counter(), u"600 / 600"_s);
}

TEST_F(ChatInputViewTest, SendHandsOverTheBareTextAndLeavesTheFieldAsItIs)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    // The test keeps a raw pointer to the recorder it hands over, and turns the setting on so that
    // feedback plays.
    Haptics::setShared(std::move(recording));
    AppSettings::shared().setEnableHaptics(true);
    edit();
    // Spaces and a line break around "cat", none of which reach the delegate.
    type(u"  cat \n"_s);

    tap("sendButton");
    tap("scanTextButton"); // hidden now: a tap on it reaches nothing

    // Exactly one call, carrying the trimmed text.
    EXPECT_EQ(delegate.calls, QStringList{u"send:cat"_s});
    EXPECT_EQ(haptics->played, QStringList{u"notification:success"_s});
    // The field keeps exactly what was typed and stays in editing after sending.
    EXPECT_EQ(field()->text(), u"  cat \n"_s);
    EXPECT_TRUE(field()->isEditing());
}

TEST_F(ChatInputViewTest, ScanTellsTheOwnerAndAGoneOwnerHearsNothing)
{
    tap("scanTextButton");
    EXPECT_EQ(delegate.calls, QStringList{u"scan"_s});

    // A delegate deleted while still set: the later scan and send taps must not reach it, and the
    // bar ends up reporting no delegate.
    auto *gone = new RecordingDelegate;
    bar->setDelegate(gone);
    delete gone;
    tap("scanTextButton");
    edit();
    type(u"cat"_s);
    tap("sendButton");
    EXPECT_EQ(bar->delegate(), nullptr);
}

TEST_F(ChatInputViewTest, ClearingKeepsTheKeyboardWhileEditingAndShowsThePlaceholderOtherwise)
{
    edit();
    type(u"a dog"_s);
    // While editing, clearing empties the field but keeps it editing, so no placeholder shows and
    // the scan button returns.
    tap("clearTextButton");
    EXPECT_TRUE(field()->isEditing());
    EXPECT_EQ(field()->text(), QString());
    EXPECT_FALSE(field()->isShowingPlaceholder());
    EXPECT_FALSE(bar->hasText());
    EXPECT_EQ(counter(), u"0 / 600"_s);
    EXPECT_EQ(shownButton(), u"scan"_s);

    type(u"a dog"_s);
    // Ends editing with the text kept, so the clear button still shows.
    bar->doneButtonAction();
    EXPECT_FALSE(field()->isEditing());
    EXPECT_EQ(shownButton(), u"clear"_s);
    tap("clearTextButton");
    // Outside editing, the cleared field shows its placeholder again and send stays disabled.
    EXPECT_TRUE(field()->isShowingPlaceholder());
    EXPECT_FALSE(bar->hasText());
    EXPECT_EQ(shownButton(), u"scan"_s);
    EXPECT_FALSE(button("sendButton")->isEnabled());
}

TEST_F(ChatInputViewTest, TheFieldFitsItsTextUpToItsLimitAndTheBarGrowsWithIt)
{
    edit();
    type(u"a"_s);
    const int oneLine = fieldInWindow().height();
    // One line needs less than the field's first 60 points, and the field shrinks to it.
    EXPECT_LT(oneLine, 60) << "the fitting height replaces the first one, also downwards";
    EXPECT_EQ(oneLine, field()->fittingHeight());

    type(u"\nb\nb"_s);
    EXPECT_EQ(fieldInWindow().height(), field()->fittingHeight());
    EXPECT_GT(fieldInWindow().height(), oneLine);

    type(u"\nc\nc\nc\nc\nc\nc"_s);
    // Eight lines need more than 112 points, but the field stops at 112.
    EXPECT_GT(field()->fittingHeight(), 112);
    EXPECT_EQ(fieldInWindow().height(), 112);
    // While editing, 24 above the Done bar that stands for the keyboard.
    EXPECT_EQ(fieldInWindow().bottom() + 1, 852 - (DoneBar::barHeight + 34) - 24);
    // The 24 above the field, the 112-point field, the Done bar with the safe area, and 24 between
    // them.
    EXPECT_EQ(bar->height(), 24 + 112 + (DoneBar::barHeight + 34) + 24);
}

// The Done bar stands for the keyboard: the field and its buttons rise above it while
// editing, and come back down when editing ends.
TEST_F(ChatInputViewTest, TheFieldSitsAboveTheDoneBarWhileEditing)
{
    const QRect atRest = fieldInWindow();
    edit();
    settle();
    // The Done bar belongs to the field; while it shows, the test treats it as the keyboard.
    const DoneBar *doneBar = field()->doneBar();
    ASSERT_TRUE(doneBar->isVisible());
    const QRect keyboard = doneBar->geometry();
    // Full width, as tall as the Done bar plus the 34-point safe area, flush with the window's
    // bottom.
    EXPECT_EQ(keyboard, QRect(0, 852 - (DoneBar::barHeight + 34), 393, DoneBar::barHeight + 34));
    EXPECT_EQ(fieldInWindow().bottom() + 1, keyboard.top() - 24);
    for (const char *name : {"sendButton", "scanTextButton"}) {
        const QRect shown(button(name)->mapTo(&window, QPoint()), button(name)->size());
        EXPECT_LE(shown.bottom() + 1, keyboard.top()) << name;
    }
    // The bar still reaches the window's bottom: it grows taller rather than moving up.
    EXPECT_EQ(bar->geometry().bottom() + 1, 852);

    bar->doneButtonAction();
    settle();
    EXPECT_FALSE(doneBar->isVisible());
    // Back at its resting position once the Done bar hides.
    EXPECT_EQ(fieldInWindow().bottom(), atRest.bottom());
    EXPECT_EQ(bar->geometry().bottom() + 1, 852);
}

TEST_F(ChatInputViewTest, TheFieldFollowsTheKeyboard)
{
    // A 336-point keyboard at the bottom of the 852-point window, its top at 516.
    const QRect keyboard(0, 852 - 336, 393, 336);
    const QRect atRest = fieldInWindow();
    const struct
    {
        const char *name;
        KeyboardNotifications::Info info;
        // Only a notice with both a frame and a duration moves the field; with either one missing,
        // it stays at rest.
        bool moves;
    } shows[] = {
        {"without a frame", {std::nullopt, 0.25}, false},
        {"without a duration", {keyboard, std::nullopt}, false},
        {"with both", {keyboard, 0.25}, true},
    };
    for (const auto &show : shows) {
        // The first two passes leave the field at rest, so the third is the first one to move it.
        emit KeyboardNotifications::shared().willShow(show.info);
        settle();
        // 24 points above the keyboard, the bar reaching down behind it.
        const int bottom = show.moves ? keyboard.top() - 24 : atRest.bottom() + 1;
        EXPECT_EQ(fieldInWindow().bottom() + 1, bottom) << show.name;
        EXPECT_EQ(fieldInWindow().height(), 60) << show.name;
        EXPECT_EQ(bar->geometry().bottom() + 1, 852) << show.name;
    }
    // While the keyboard shows, the bar is 24 + 60 + 336 + 24 = 444 tall, reaching down behind it.
    EXPECT_EQ(bar->height(), 24 + 60 + 336 + 24);

    // A hide notice without a duration leaves the field where it is, 24 above the keyboard's top:
    // 516 − 24 = 492.
    emit KeyboardNotifications::shared().willHide({keyboard, std::nullopt});
    settle();
    EXPECT_EQ(fieldInWindow().bottom() + 1, keyboard.top() - 24);
    emit KeyboardNotifications::shared().willHide({keyboard, 0.25});
    settle();
    // With a duration the field returns to where it started, and the bar to its 130-point resting
    // height.
    EXPECT_EQ(fieldInWindow(), atRest);
    EXPECT_EQ(bar->height(), 24 + 60 + 12 + 34);
}

} // namespace
