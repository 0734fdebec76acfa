/*
 * Tests Stack, which keeps its items top first, and PromptChipList, the list of prompt fragments
 * behind the chip editor, with its undo and redo histories. Stack's push puts an item at the front
 * of items, pop takes the front one or gives nullopt when empty, and copies are independent
 * values. Each chip-list change pushes the list it replaces onto the undo history and returns the
 * Change it made, or nullopt when nothing changed. Undo and redo move snapshots between the two
 * histories.
 */
#include "Scenes/PromptBuilder/InputView/TextInput/PromptChipList.h"

#include "PrintTo.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Change = PromptChipList::Change;

namespace {

// Gives the snapshots top first, the order in which the expected lists are written.
QList<QStringList> snapshots(const Stack<QStringList> &stack)
{
    return stack.items;
}

// Turns an optional Change into a name, so a failing comparison prints readable text; "?" covers
// values outside the named cases.
const char *nameOf(std::optional<Change> change)
{
    if (!change) {
        return "nothing";
    }
    switch (*change) {
    case Change::added:
        return "added";
    case Change::enteredCustomText:
        return "enteredCustomText";
    case Change::removed:
        return "removed";
    case Change::undone:
        return "undone";
    case Change::redone:
        return "redone";
    case Change::clearedAll:
        return "clearedAll";
    }
    return "?";
}

} // namespace

TEST(Stack, PopsTheLastPushedFirstAndNothingWhenEmpty)
{
    Stack<QString> stack;
    EXPECT_EQ(stack.pop(), std::nullopt);
    EXPECT_TRUE(stack.items.isEmpty());

    stack.push(u"first"_s);
    stack.push(u"second"_s);
    EXPECT_EQ(stack.items, (QStringList{u"second"_s, u"first"_s}));
    EXPECT_EQ(stack.pop(), u"second"_s);
    EXPECT_EQ(stack.items, QStringList{u"first"_s});

    // A copy goes its own way.
    Stack<QString> copy = stack;
    copy.push(u"third"_s);
    EXPECT_EQ(stack.items, QStringList{u"first"_s});
}

TEST(Stack, DescribesItselfTopFirstBetweenItsMarkers)
{
    Stack<QStringList> stack;
    // With no items, the two markers are separated by one empty line.
    EXPECT_EQ(stack.description(), u"---- Stack begin ----\n\n---- Stack End ----"_s);
    stack.push({u"a"_s});
    stack.push({u"b"_s, u"c"_s});
    // Each snapshot takes its own line, top first, with its strings quoted inside brackets.
    EXPECT_EQ(stack.description(), u"---- Stack begin ----\n[\"b\", \"c\"]\n[\"a\"]\n---- Stack End ----"_s);
}

// Each step of the chip editor's history: what the list becomes, what both histories
// hold (top first) and what the editor is to report.
TEST(PromptChipList, EveryActionKeepsTheHistoryAsTheEditorReportsIt)
{
    PromptChipList chips;
    // The steps share one chips object and run in order, so each expects the state left by all the
    // steps before it.
    const struct Step
    {
        const char *what;
        std::function<std::optional<Change>()> act;
        QStringList list;
        QList<QStringList> undo;
        QList<QStringList> redo;
        std::optional<Change> report;
    } steps[] = {
        {"undo with nothing to undo", [&] { return chips.undo(); }, {}, {}, {}, std::nullopt},
        {"redo with nothing to redo", [&] { return chips.redo(); }, {}, {}, {}, std::nullopt},
        {"a suggestion adds its fragments at the end",
         [&] { return chips.add({u"X"_s}); },
         {u"X"_s},
         {{}},
         {},
         Change::added},
        {"more fragments, a repeat kept",
         [&] {
             // The list before this add, [X], goes on top of the undo history; the new fragments
             // are appended in order, and the repeated X is kept.
             return chips.add({u"A"_s, u"X"_s});
         },
         {u"X"_s, u"A"_s, u"X"_s},
         {{u"X"_s}, {}},
         {},
         Change::added},
        {"editing ends without text",
         [&] { return chips.insertTypedText({}); },
         {u"X"_s, u"A"_s, u"X"_s},
         {{u"X"_s}, {}},
         {},
         std::nullopt},
        {"typed text goes in front, a single space too",
         [&] { return chips.insertTypedText(u" "_s); },
         {u" "_s, u"X"_s, u"A"_s, u"X"_s},
         {{u"X"_s, u"A"_s, u"X"_s}, {u"X"_s}, {}},
         {},
         Change::enteredCustomText},
        {"a tap on the second X removes that one only",
         [&] { return chips.remove(3); },
         {u" "_s, u"X"_s, u"A"_s},
         {{u" "_s, u"X"_s, u"A"_s, u"X"_s}, {u"X"_s, u"A"_s, u"X"_s}, {u"X"_s}, {}},
         {},
         Change::removed},
        {"a tap past the end removes nothing",
         [&] { return chips.remove(3); },
         {u" "_s, u"X"_s, u"A"_s},
         {{u" "_s, u"X"_s, u"A"_s, u"X"_s}, {u"X"_s, u"A"_s, u"X"_s}, {u"X"_s}, {}},
         {},
         std::nullopt},
        {"undo brings the X back at its place",
         [&] { return chips.undo(); },
         {u" "_s, u"X"_s, u"A"_s, u"X"_s},
         {{u"X"_s, u"A"_s, u"X"_s}, {u"X"_s}, {}},
         {{u" "_s, u"X"_s, u"A"_s}},
         Change::undone},
        {"a second undo",
         [&] { return chips.undo(); },
         {u"X"_s, u"A"_s, u"X"_s},
         {{u"X"_s}, {}},
         {{u" "_s, u"X"_s, u"A"_s, u"X"_s}, {u" "_s, u"X"_s, u"A"_s}},
         Change::undone},
        {"redo goes forward again",
         [&] { return chips.redo(); },
         {u" "_s, u"X"_s, u"A"_s, u"X"_s},
         {{u"X"_s, u"A"_s, u"X"_s}, {u"X"_s}, {}},
         {{u" "_s, u"X"_s, u"A"_s}},
         Change::redone},
        {"an edit after an undo forgets what redo held",
         [&] { return chips.add({u"B"_s}); },
         {u" "_s, u"X"_s, u"A"_s, u"X"_s, u"B"_s},
         {{u" "_s, u"X"_s, u"A"_s, u"X"_s}, {u"X"_s, u"A"_s, u"X"_s}, {u"X"_s}, {}},
         {},
         Change::added},
        {"clear all empties the list and both histories",
         [&] { return chips.clearAll(); },
         {},
         {},
         {},
         Change::clearedAll},
        {"undo after clear all does nothing", [&] { return chips.undo(); }, {}, {}, {}, std::nullopt},
        {"clear all on an empty list still reports",
         [&] { return chips.clearAll(); },
         {},
         {},
         {},
         Change::clearedAll},
    };
    // After each action the test checks the list, both histories and the report, and that canUndo
    // and canRedo match whether their history holds anything.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const std::optional<Change> report = step.act();
        EXPECT_EQ(chips.prompts(), step.list);
        EXPECT_EQ(snapshots(chips.history().undoHistory), step.undo);
        EXPECT_EQ(snapshots(chips.history().redoHistory), step.redo);
        EXPECT_STREQ(nameOf(report), nameOf(step.report));
        EXPECT_EQ(chips.canUndo(), !step.undo.isEmpty());
        EXPECT_EQ(chips.canRedo(), !step.redo.isEmpty());
    }
}

TEST(PromptChipList, ThreeUndosAndThreeRedosWalkTheWholeWayBackAndForth)
{
    PromptChipList chips;
    // Three changes leave three snapshots: [a], then typed t in front giving [t, a], then [t, a,
    // b, c]; three undos reach the empty start and three redos come back.
    chips.add({u"a"_s});
    chips.insertTypedText(u"t"_s);
    chips.add({u"b"_s, u"c"_s});
    const QStringList after = chips.prompts();

    for (int undo = 0; undo < 3; ++undo) {
        chips.undo();
    }
    EXPECT_TRUE(chips.prompts().isEmpty());
    EXPECT_FALSE(chips.canUndo());
    for (int redo = 0; redo < 3; ++redo) {
        chips.redo();
    }
    EXPECT_EQ(chips.prompts(), after);
    EXPECT_FALSE(chips.canRedo());
}
