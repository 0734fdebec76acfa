/*
 * Tests the chip editor: a heading with undo, redo and clear-all buttons over a box that holds
 * rows of prompt chips above a text field. Typed text becomes the first chip when Return ends the
 * editing, and tapping a chip removes it. Each change is reported to the delegate with the new
 * list, while only typed text is logged to analytics. The fixture builds one editor per test in an
 * active window, and settle lays it out at its height for its width. Layout checks use a 24-point
 * inset, 10-point gaps and 36-point chip rows, in English and Arabic.
 */
#include "Scenes/PromptBuilder/InputView/TextInput/PromptSuggestionListTextInputView.h"

#include "Common/Extension/AppColors.h"
#include "InstantAnimations.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/PromptBuilder/InputView/TextInput/ChipCollectionViewCell.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every report in order, with the list it carried.
struct RecordingDelegate : QObject, PromptSuggestionListTextInputViewDelegate
{
    // Each callback appends a verb and its list joined by '|', so an empty list reads as the verb
    // and a trailing space, as in "cleared ".
    void didAddPrompts(const QStringList &prompts) override { heard << u"added "_s + prompts.join(u'|'); }
    void didEnterCustomText(const QStringList &prompts) override
    {
        heard << u"entered "_s + prompts.join(u'|');
    }
    void didRemovePrompt(const QStringList &prompts) override { heard << u"removed "_s + prompts.join(u'|'); }
    void didUndo(const QStringList &prompts) override { heard << u"undo "_s + prompts.join(u'|'); }
    void didRedo(const QStringList &prompts) override { heard << u"redo "_s + prompts.join(u'|'); }
    void didClearAll(const QStringList &prompts) override { heard << u"cleared "_s + prompts.join(u'|'); }
    void didBeginEditing() override { heard << u"began"_s; }
    QStringList heard;
};

// The heading and placeholder here are the strings the tests read back from the editor.
ChipTextData chipData()
{
    return {u"Your Prompt"_s,         std::nullopt, std::nullopt, std::nullopt,
            u"Type your own words"_s, QString(),    600,          nullptr};
}

// The chip editor as wide as on a phone page, in a shown, active window.
class ChipEditorTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Fonts::load(); }

    void SetUp() override
    {
        AppColors::registerNamedColors();
        // Analytics recording is installed before the editor exists, and the fixture keeps the
        // returned service to read the logged events.
        analytics = RecordingAnalyticsService::install();
        makeEditor();
        window.show();
        window.activateWindow();
        // Typing and focus tests need the window active; the assertion fails the setup if it never
        // becomes so.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void makeEditor()
    {
        // Deleting the previous editor lets table cases and language loops start from an empty
        // list; on the first call this deletes nullptr, which does nothing.
        delete editor;
        editor = new PromptSuggestionListTextInputView(chipData(), &window);
        editor->setDelegate(delegate.get());
        // 345 is 393 less a 24-point margin on each side, and x = 24 matches that margin.
        editor->setGeometry(24, 100, 345, 400);
        editor->show();
        settle();
    }

    // Lays the editor out at its own height, as the builder's page does.
    void settle(int width = 345) const
    {
        // Flushing layout requests and events first lets a change in the chips reach the
        // height-for-width that the resize reads; activating both layouts afterwards places the
        // children at the new size without waiting for another event pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        editor->resize(width, editor->hasHeightForWidth() ? editor->heightForWidth(width)
                                                          : editor->sizeHint().height());
        editor->layout()->activate();
        editor->inputTextViewContainer()->layout()->activate();
    }

    TextView *field() const { return editor->inputTextView(); }
    void edit() const
    {
        field()->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(field()->isEditing());
    }
    void typeAndReturn(const QString &text) const
    {
        edit();
        field()->insertPlainText(text);
        // Return ends the editing, and that is what commits the typed text.
        QTest::keyClick(field(), Qt::Key_Return);
    }
    static void tap(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    ChipCollectionViewCell *chip(int item) const
    {
        return qobject_cast<ChipCollectionViewCell *>(editor->chipsCollectionView()->cellForItem({0, item}));
    }
    QList<QRect> chipFrames() const
    {
        QList<QRect> frames;
        // A missing or differently typed cell is skipped, so the list can be shorter than the chip
        // count; callers compare its size.
        for (int item = 0; item < editor->selectedPrompts().size(); ++item) {
            if (ChipCollectionViewCell *cell = chip(item)) {
                // Frames are mapped into the chip collection view, whose width the layout tests
                // compare against.
                frames.append(QRect(cell->mapTo(editor->chipsCollectionView(), QPoint(0, 0)), cell->size()));
            }
        }
        return frames;
    }
    QList<RecordingAnalyticsService::LoggedEvent> customTextEvents() const
    {
        QList<RecordingAnalyticsService::LoggedEvent> found;
        for (const auto &entry : analytics->logged) {
            if (entry.event == Event::promptSuggestionCustomTextEntered) {
                found.append(entry);
            }
        }
        return found;
    }

    InstantAnimations instant;
    Window window;
    std::shared_ptr<RecordingAnalyticsService> analytics;
    // Held by unique_ptr so a test can destroy it midway.
    std::unique_ptr<RecordingDelegate> delegate = std::make_unique<RecordingDelegate>();
    // Parented to the window, which deletes the last editor when the fixture ends.
    PromptSuggestionListTextInputView *editor = nullptr;
};

} // namespace

TEST_F(ChipEditorTest, StartsEmptyWithThePlaceholderAndNothingToUndo)
{
    EXPECT_EQ(editor->titleLabel()->text(), u"Your Prompt"_s);
    EXPECT_TRUE(editor->selectedPrompts().isEmpty());
    EXPECT_TRUE(field()->isShowingPlaceholder());
    EXPECT_EQ(field()->placeholder(), u"Type your own words"_s);
    EXPECT_FALSE(editor->hasText());
    EXPECT_TRUE(editor->clearButton()->isHidden());
    for (Button *history : {editor->undoTextButton(), editor->redoTextButton()}) {
        EXPECT_FALSE(history->isEnabled());
        // A disabled history button shows at alpha 0.6.
        EXPECT_DOUBLE_EQ(history->shownAlpha(), 0.6);
        EXPECT_EQ(history->size(), QSize(32, 32));
    }
    EXPECT_TRUE(editor->clearAllButton()->isEnabled());
    EXPECT_EQ(editor->clearAllButton()->height(), 32);
    EXPECT_TRUE(editor->counterLabel()->text().isEmpty());

    // The heading and its buttons share a line; the box starts 12 below it, and with no
    // chips the field starts 14 below the box's top edge.
    const QRect actions = editor->textViewActionStackView()->geometry();
    EXPECT_EQ(actions.top(), 0);
    EXPECT_EQ(actions.right(), editor->width() - 1);
    EXPECT_EQ(editor->titleLabel()->x(), 0);
    EXPECT_LE(std::abs(editor->titleLabel()->geometry().center().y() - actions.center().y()), 1);
    const QRect box = editor->inputTextViewContainer()->geometry();
    // The + 1 turns the inclusive bottom() into the end of the line, so the box starts exactly 12
    // points below it.
    EXPECT_EQ(box.top(), actions.bottom() + 1 + 12);
    EXPECT_EQ(box.width(), editor->width());
    // The empty field is 162 high and 14 down, spanning the box's width; the chip view above it is
    // 0 high.
    EXPECT_EQ(field()->geometry(), QRect(0, 14, box.width(), 162));
    EXPECT_EQ(box.bottom(), editor->height() - 1);
    EXPECT_EQ(editor->chipsCollectionView()->height(), 0);
}

TEST_F(ChipEditorTest, TypedTextBecomesTheFirstChipWhenEditingEnds)
{
    editor->addPrompts({u"X"_s});
    edit();
    EXPECT_FALSE(editor->hasText());
    QTest::keyClicks(field(), u"T"_s);
    EXPECT_TRUE(editor->hasText());
    EXPECT_TRUE(editor->clearButton()->isVisible());
    EXPECT_EQ(editor->selectedPrompts(), QStringList{u"X"_s}) << "typing alone commits nothing";

    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_FALSE(field()->isEditing());
    EXPECT_EQ(editor->selectedPrompts(), (QStringList{u"T"_s, u"X"_s}));
    EXPECT_TRUE(field()->isShowingPlaceholder());
    EXPECT_FALSE(editor->hasText());
    EXPECT_TRUE(editor->clearButton()->isHidden());
    // "began" is reported when edit() focuses the field, between the add and the commit; the
    // committed list is T|X, with the typed text in front.
    EXPECT_EQ(delegate->heard, (QStringList{u"added X"_s, u"began"_s, u"entered T|X"_s}));
    ASSERT_EQ(customTextEvents().size(), 1);
    EXPECT_EQ(customTextEvents().first().parameters, (AnalyticsParameters{{u"Text"_s, u"T"_s}}));
}

TEST_F(ChipEditorTest, WhatEndingTheEditingMakesOfTheTypedText)
{
    // Nothing is trimmed: spaces and line breaks stay as typed, and only an empty text adds no
    // chip.
    const struct
    {
        const char *what;
        QString typed;
        QStringList chips;
    } cases[] = {
        {"nothing typed adds nothing", QString(), {}},
        {"a single space is a chip", u" "_s, {u" "_s}},
        {"untrimmed", u"  a fox "_s, {u"  a fox "_s}},
        {"pasted line breaks stay in one chip", u"red\nblue"_s, {u"red\nblue"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        makeEditor();
        edit();
        if (c.typed.contains(u'\n')) {
            // Text with a line break goes in as a paste from the clipboard.
            QGuiApplication::clipboard()->setText(c.typed);
            QTest::keySequence(field(), QKeySequence::Paste);
        } else {
            field()->insertPlainText(c.typed);
        }
        QTest::keyClick(field(), Qt::Key_Return);
        EXPECT_EQ(editor->selectedPrompts(), c.chips);
        EXPECT_TRUE(field()->isShowingPlaceholder());
        // A commit pushes one snapshot and an empty text pushes none, so the undo history holds as
        // many items as chips were made.
        EXPECT_EQ(editor->inputHistory().undoHistory.items.size(), c.chips.size());
    }
}

TEST_F(ChipEditorTest, ALongTypedTextIsOneChipAndItsEventKeepsTheFirstHundredCharacters)
{
    // 150 characters as a reader counts them, each a letter with a combining accent.
    QString typed;
    // Each character is two UTF-16 code units, e plus U+0301, so typed holds 300 code units.
    for (int index = 0; index < 150; ++index) {
        typed += u"e\u0301"_s;
    }
    typeAndReturn(typed);

    EXPECT_EQ(editor->selectedPrompts(), QStringList{typed});
    ASSERT_EQ(customTextEvents().size(), 1);
    // left(200) counts code units, and 200 of them are the first 100 accented letters: the hundred
    // of the test's name.
    EXPECT_EQ(customTextEvents().first().parameters, (AnalyticsParameters{{u"Text"_s, typed.left(200)}}));

    // The chip is no wider than the box's chip area and shows one cut line.
    settle();
    ASSERT_NE(chip(0), nullptr);
    // One chip row at x 24 and 36 high, as wide as the editor less 24 on each side, which is 297
    // at the editor's 345.
    EXPECT_EQ(chipFrames(), QList<QRect>{QRect(24, 0, editor->width() - 48, 36)});
    EXPECT_TRUE(chip(0)->shownText().endsWith(u'…'));
}

TEST_F(ChipEditorTest, ChipsTapHistoryAndClearAllReportTheNewList)
{
    editor->addPrompts({u"A"_s, u"B"_s, u"A"_s});
    settle();
    tap(chip(2));
    editor->undo();
    editor->redo();
    editor->undo();
    editor->clearAll();
    editor->undo(); // nothing left to undo
    editor->redo();

    // Trace: removing item 2 leaves A|B, undo restores A|B|A, redo gives A|B, undo again gives
    // A|B|A; clearAll empties both histories, so the last undo and redo report nothing.
    EXPECT_EQ(delegate->heard, (QStringList{u"added A|B|A"_s, u"removed A|B"_s, u"undo A|B|A"_s,
                                            u"redo A|B"_s, u"undo A|B|A"_s, u"cleared "_s}));
    // Only typed text is logged.
    EXPECT_TRUE(analytics->logged.isEmpty());
}

TEST_F(ChipEditorTest, HistoryButtonsFollowTheirStacksAndStayDimAfterTheirOwnLastPress)
{
    editor->addPrompts({u"A"_s});
    EXPECT_TRUE(editor->undoTextButton()->isEnabled());
    EXPECT_DOUBLE_EQ(editor->undoTextButton()->shownAlpha(), 1.0);
    EXPECT_FALSE(editor->redoTextButton()->isEnabled());

    // The press springs back to full alpha, but the undo it ran left nothing to undo.
    tap(editor->undoTextButton());
    EXPECT_TRUE(editor->selectedPrompts().isEmpty());
    EXPECT_FALSE(editor->undoTextButton()->isEnabled());
    EXPECT_DOUBLE_EQ(editor->undoTextButton()->shownAlpha(), 0.6);
    EXPECT_TRUE(editor->redoTextButton()->isEnabled());

    tap(editor->redoTextButton());
    EXPECT_EQ(editor->selectedPrompts(), QStringList{u"A"_s});
    // Redo emptied the redo history, so its button dims the same way.
    EXPECT_DOUBLE_EQ(editor->redoTextButton()->shownAlpha(), 0.6);

    tap(editor->clearAllButton());
    EXPECT_TRUE(editor->selectedPrompts().isEmpty());
    EXPECT_FALSE(editor->undoTextButton()->isEnabled());
    // Clear all empties both histories, which disables both buttons.
    EXPECT_FALSE(editor->redoTextButton()->isEnabled());
}

// The editor's buttons take no focus, so what is being typed stays in the field.
TEST_F(ChipEditorTest, ButtonsLeaveTheTypingGoing)
{
    editor->addPrompts({u"A"_s, u"B"_s});
    edit();
    QTest::keyClicks(field(), u"half"_s);
    tap(editor->undoTextButton());
    tap(editor->clearAllButton());
    EXPECT_TRUE(field()->isEditing());
    EXPECT_EQ(field()->text(), u"half"_s);
    EXPECT_TRUE(editor->selectedPrompts().isEmpty());

    // The clear button empties only the field, and editing goes on.
    tap(editor->clearButton());
    EXPECT_TRUE(field()->isEditing());
    EXPECT_EQ(field()->text(), QString());
    EXPECT_FALSE(editor->hasText());
    EXPECT_TRUE(editor->clearButton()->isHidden());

    // Not editing, clearing shows the placeholder again.
    field()->endEditing();
    // Outside editing, clearTextView brings the placeholder back and leaves the chips as they are.
    editor->clearTextView();
    EXPECT_TRUE(field()->isShowingPlaceholder());
    EXPECT_TRUE(editor->selectedPrompts().isEmpty());
}

TEST_F(ChipEditorTest, TheBoxGrowsWithTheChipRowsAndShrinksBack)
{
    const int empty = editor->height();
    editor->addPrompts({u"golden hour"_s});
    settle();
    EXPECT_EQ(editor->chipsCollectionView()->height(), 36);
    EXPECT_EQ(editor->height(), empty + 36);
    EXPECT_EQ(field()->y(), 14 + 36);

    QStringList many;
    for (int index = 0; index < 12; ++index) {
        many << u"cinematic lighting"_s;
    }
    editor->addPrompts(many);
    settle();
    // Each row takes 36 plus 10 between rows, so n rows are 46n − 10 high, and adding 10 before
    // dividing by 46 recovers n; four rows give 174, and 184 / 46 = 4.
    const int rows = (editor->chipsCollectionView()->height() + 10) / 46;
    EXPECT_GT(rows, 3);
    EXPECT_EQ(editor->chipsCollectionView()->height(), rows * 36 + (rows - 1) * 10);
    // The editor grows by exactly the chip view's height and returns to its empty height after
    // clear all.
    EXPECT_EQ(editor->height(), empty + editor->chipsCollectionView()->height());

    editor->clearAll();
    settle();
    EXPECT_EQ(editor->height(), empty);
}

// Rows start at the chip area's leading inset and chips in a row stand 10 apart, in
// either direction; a row that just fits runs into the far inset, never out of the area.
TEST_F(ChipEditorTest, ChipsPackInRowsFromTheLeadingInset)
{
    for (const QString &language : {u"en-US"_s, u"ar-AR"_s}) {
        SCOPED_TRACE(language.toStdString());
        PreferredLanguages::setOverride(QStringList{language});
        makeEditor();
        // Short, long, digit, Arabic and overlong chips, repeated three times for 24 chips, make
        // many rows of uneven fill.
        const QStringList words{u"a"_s,
                                u"cinematic"_s,
                                u"volumetric light rays through fog"_s,
                                u"8k"_s,
                                u"ultra detailed skin texture and pores"_s,
                                u"bokeh"_s,
                                u"رسم زيتي"_s,
                                u"trending on every art site there is and then some more words"_s};
        QStringList chips;
        for (int round = 0; round < 3; ++round) {
            chips += words;
        }
        editor->addPrompts(chips);
        settle();
        const int width = editor->chipsCollectionView()->width();
        const bool mirrored = language.startsWith(u"ar"_s);
        const QList<QRect> frames = chipFrames();
        ASSERT_EQ(frames.size(), chips.size());
        for (int item = 0; item < frames.size(); ++item) {
            SCOPED_TRACE(item);
            const QRect frame = frames.at(item);
            EXPECT_GE(frame.left(), 0);
            EXPECT_LE(frame.right(), width - 1);
            // A chip starts a row when its top differs from the previous chip's.
            const bool startsRow = item == 0 || frame.top() != frames.at(item - 1).top();
            if (startsRow) {
                // The leading inset is measured from the right edge in Arabic and from the left in
                // English.
                EXPECT_EQ(mirrored ? width - (frame.right() + 1) : frame.left(), 24);
            } else {
                const QRect before = frames.at(item - 1);
                EXPECT_EQ(
                    mirrored ? before.left() - (frame.right() + 1) : frame.left() - (before.right() + 1), 10);
            }
        }
    }
    PreferredLanguages::setOverride(QStringList{u"en-US"_s});
}

// A row takes the chips that fit 8 apart and places them 10 apart: chips with room for
// 8 points between them but not 10 still share a row, which runs into the far inset.
TEST_F(ChipEditorTest, ARowTakesTheChipsThatFitEightApart)
{
    for (const QString &language : {u"en-US"_s, u"ar-AR"_s}) {
        SCOPED_TRACE(language.toStdString());
        PreferredLanguages::setOverride(QStringList{language});
        makeEditor();
        const QStringList chips{u"cinematic"_s, u"golden hour"_s, u"bokeh"_s};
        qreal chipsWidth = 0.0;
        for (const QString &chip : chips) {
            chipsWidth += ChipCollectionViewCell::sizeFor(chip).width();
        }
        // Worked: if the three chips measured 250.3 together, room would be 267, under the 270.3
        // they need 10 apart. The width would then be 315, and chips placed 10 apart overrun the
        // far inset by 3.3.
        const int room = qCeil(chipsWidth + 2 * 8);
        ASSERT_LT(room, chipsWidth + 2 * 10);
        const int width = 24 + room + 24;
        editor->addPrompts(chips);
        settle(width);
        settle(width); // the chips measure their rows again at the new width
        ASSERT_EQ(editor->chipsCollectionView()->width(), width);

        EXPECT_EQ(editor->chipsCollectionView()->height(), 36) << "one row";
        const QList<QRect> frames = chipFrames();
        ASSERT_EQ(frames.size(), 3);
        const bool mirrored = language.startsWith(u"ar"_s);
        const QRect &leading = frames.at(0);
        EXPECT_EQ(mirrored ? width - (leading.right() + 1) : leading.left(), 24);
        for (int item = 1; item < 3; ++item) {
            const QRect &before = frames.at(item - 1);
            const QRect &frame = frames.at(item);
            EXPECT_EQ(frame.top(), leading.top());
            EXPECT_EQ(mirrored ? before.left() - (frame.right() + 1) : frame.left() - (before.right() + 1),
                      10);
        }
    }
    PreferredLanguages::setOverride(QStringList{u"en-US"_s});
}

TEST_F(ChipEditorTest, AnEditorWithoutItsDelegateStillEdits)
{
    // With the delegate destroyed first, adding, committing typed text and undo still run, and
    // undo removes the typed T to leave [A].
    delegate.reset();
    editor->addPrompts({u"A"_s});
    typeAndReturn(u"T"_s);
    editor->undo();
    EXPECT_EQ(editor->selectedPrompts(), QStringList{u"A"_s});
}
