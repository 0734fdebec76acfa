/*
 * Tests the prompt text input inside a shown, active window. It covers how set, appended, pasted
 * and typed text is committed to inputData().userInput, when the placeholder returns, and which of
 * the scan and clear buttons shows. It also checks what the delegate and haptics hear and where
 * the buttons sit. Each show() replaces the view with a new one built from promptData, so each
 * case in a loop starts clean. Typed text stays uncommitted until editing ends or commitEditing or
 * doneButtonAction runs; set and appended text is trimmed, typed text is not.
 */
#include "Scenes/Generate/InputViews/Views/TextInputView.h"

#include "Persistence/AppSettings.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/DoneBar.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "fakes/CallLog.h"
#include "fakes/RecordingHaptics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RecordingDelegate : TextInputViewDelegate
{
    void didTapTopAction() override { calls << QStringLiteral("topAction"); }
    void didTapScanText() override { calls << QStringLiteral("scanText"); }
    void didTapPasteText() override { calls << QStringLiteral("pasteText"); }
    void didBeginEditing() override { calls << QStringLiteral("beginEditing"); }
    QStringList calls;
};

// Only the top action title varies. Left empty, the view has no top action button. The third
// string is the placeholder that the first test reads back.
BasicTextData promptData(std::optional<QString> topActionTitle = std::nullopt)
{
    return {QStringLiteral("Describe your image"),
            std::move(topActionTitle),
            QStringLiteral("A lighthouse at dusk"),
            QString(),
            600,
            nullptr};
}

// The prompt input in a shown, active phone window.
class TextInputViewTest : public testing::Test
{
public:
    void SetUp() override { show(promptData()); }

    void show(const BasicTextData &data)
    {
        // On the first call view is nullptr and the delete does nothing; later calls drop the
        // previous view so only one sits in the window.
        delete view;
        view = new TextInputView(data, &window);
        view->setDelegate(&delegate);
        view->setGeometry(24, 100, 345, 200);
        view->show();
        window.show();
        // Focus and editing need an active window, so show() waits for activation before any test
        // edits.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Forces the layout now, so geometry checks see final positions without running the event
        // loop.
        view->layout()->activate();
    }

    Button *button(const char *name) const { return view->findChild<Button *>(QLatin1String(name)); }
    void tap(const char *name) const
    {
        // The named button must exist; a missing one is dereferenced as null here.
        QTest::mouseClick(button(name), Qt::LeftButton, {}, button(name)->rect().center());
    }
    TextView *area() const { return view->inputTextView(); }

    void edit() const
    {
        area()->setFocus(Qt::MouseFocusReason);
        // A fatal assertion inside a helper only returns from the helper, so the calling test
        // keeps running after a failed edit.
        ASSERT_TRUE(area()->isEditing());
    }

    // Typed and committed by ending editing: the view holds text that is not trimmed.
    void type(const QString &text) const
    {
        edit();
        QTest::keyClicks(area(), text);
        area()->endEditing();
    }

    // Which of the scan and clear buttons shows: exactly one does.
    QString shownButton() const
    {
        // isVisibleTo(view) is relative to the view, so the result reflects the view's own choice
        // of button rather than the window's state.
        if (button("clearTextButton")->isVisibleTo(view) == button("scanTextButton")->isVisibleTo(view)) {
            return QStringLiteral("both or neither");
        }
        return button("clearTextButton")->isVisibleTo(view) ? QStringLiteral("clear")
                                                            : QStringLiteral("scan");
    }

    Window window;
    RecordingDelegate delegate;
    TextInputView *view = nullptr;
};

TEST_F(TextInputViewTest, StartsShowingThePlaceholderWithTheScanButtonAndNoCommittedText)
{
    EXPECT_TRUE(area()->isShowingPlaceholder());
    EXPECT_EQ(area()->placeholder(), QStringLiteral("A lighthouse at dusk"));
    EXPECT_EQ(view->inputData().userInput, QString());
    EXPECT_FALSE(view->hasText());
    EXPECT_EQ(shownButton(), QStringLiteral("scan"));
    EXPECT_EQ(button("textInputTopAction"), nullptr);
}

TEST_F(TextInputViewTest, SettingAppendingAndPastingTextCommitIt)
{
    const struct
    {
        const char *name;
        std::function<void(TextInputViewTest &)> start;
        std::function<void(TextInputView &)> change;
        QString shown;
    } cases[] = {
        {"set trims both ends", {}, [](TextInputView &v) { v.setText(u"  a cat \n"_s); }, u"a cat"_s},
        {"append on the placeholder sets",
         {},
         [](TextInputView &v) { v.appendText(u"red"_s, u", "_s); },
         u"red"_s},
        {"append behind a text", [](TextInputViewTest &t) { t.view->setText(u"a cat"_s); },
         [](TextInputView &v) { v.appendText(u" red "_s, u", "_s); }, u"a cat, red"_s},
        {"append keeps a typed trailing space", [](TextInputViewTest &t) { t.type(u"a cat "_s); },
         [](TextInputView &v) { v.appendText(u"red"_s, u", "_s); }, u"a cat , red"_s},
        {"paste behind a text without a separator",
         [](TextInputViewTest &t) {
             t.view->setText(u"a cat"_s);
             // The clipboard is global, so each paste case sets it just before the click.
             QGuiApplication::clipboard()->setText(u"dog"_s);
         },
         [](TextInputView &v) {
             // Without a position, QTest clicks the button's centre.
             QTest::mouseClick(v.findChild<Button *>(u"pasteTextButton"_s), Qt::LeftButton);
         },
         u"a catdog"_s},
        {"paste on the placeholder",
         [](TextInputViewTest &) { QGuiApplication::clipboard()->setText(u"dog"_s); },
         [](TextInputView &v) {
             QTest::mouseClick(v.findChild<Button *>(u"pasteTextButton"_s), Qt::LeftButton);
         },
         u"dog"_s},
    };
    // Traces: "  a cat \n" trims to "a cat". Appending " red " after "a cat" trims it and adds ",
    // ". A typed "a cat " keeps its space, giving "a cat , red". Paste adds no separator, giving
    // "a catdog". On the placeholder, the separator is left out.
    for (const auto &c : cases) {
        show(promptData());
        // An empty std::function means the case starts from the bare placeholder.
        if (c.start) {
            c.start(*this);
        }

        c.change(*view);

        EXPECT_EQ(area()->text(), c.shown) << c.name;
        EXPECT_EQ(view->inputData().userInput, c.shown) << c.name;
        EXPECT_FALSE(area()->isShowingPlaceholder()) << c.name;
        EXPECT_EQ(shownButton(), QStringLiteral("clear")) << c.name;
    }
}

TEST_F(TextInputViewTest, ABlankTextEmptiesTheAreaButCountsAsTextUntilCleared)
{
    const std::function<void(TextInputViewTest &)> blanks[] = {
        [](TextInputViewTest &t) { t.view->setText(QStringLiteral(" \n")); },
        [](TextInputViewTest &t) {
            QGuiApplication::clipboard()->setText(QStringLiteral(" \n"));
            t.tap("pasteTextButton");
        },
    };
    for (const auto &blank : blanks) {
        show(promptData());
        blank(*this);
        // " \n" trims to empty: the area shows neither text nor placeholder, yet hasText stays
        // true and the clear button stays.
        EXPECT_EQ(area()->text(), QString());
        EXPECT_FALSE(area()->isShowingPlaceholder());
        EXPECT_TRUE(view->hasText());
        EXPECT_EQ(shownButton(), QStringLiteral("clear"));

        // Ending an edit of the empty area brings the placeholder back and commits empty text, but
        // the clear button remains until a clear.
        edit();
        area()->endEditing();
        EXPECT_TRUE(area()->isShowingPlaceholder());
        EXPECT_EQ(view->inputData().userInput, QString());
        EXPECT_EQ(shownButton(), QStringLiteral("clear"));

        // The placeholder is never taken for text to append to.
        view->appendText(QStringLiteral("red"), QStringLiteral(", "));
        EXPECT_EQ(view->inputData().userInput, QStringLiteral("red"));
    }
}

TEST_F(TextInputViewTest, PastingTellsTheDelegateFirstAndIgnoresAnEmptyClipboard)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    // A fresh recorder, so only this test's haptics are counted.
    Haptics::setShared(std::move(recording));
    AppSettings::shared().setEnableHaptics(true);
    view->setText(QStringLiteral("a cat"));
    // With an empty clipboard, the tap still reaches the delegate and plays a light impact, but
    // the committed text is unchanged.
    QGuiApplication::clipboard()->clear();

    tap("pasteTextButton");

    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("pasteText")});
    EXPECT_EQ(haptics->played, QStringList{QStringLiteral("impact:light")});
    EXPECT_EQ(view->inputData().userInput, QStringLiteral("a cat"));
}

TEST_F(TextInputViewTest, TypingIsCommittedWhenEditingEndsOrWhenTheTextIsAskedFor)
{
    edit();
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("beginEditing")});
    EXPECT_EQ(area()->text(), QString());
    QTest::keyClicks(area(), QStringLiteral("a fox "));
    // Keystrokes alone are not committed: userInput stays empty while the clear button already
    // shows.
    EXPECT_EQ(view->inputData().userInput, QString());
    EXPECT_EQ(shownButton(), QStringLiteral("clear"));

    // Generating while the field still has the focus must not send a stale prompt.
    view->commitEditing();
    // commitEditing keeps the trailing space and leaves the field editing.
    EXPECT_EQ(view->inputData().userInput, QStringLiteral("a fox "));
    EXPECT_TRUE(area()->isEditing());

    QTest::keyClicks(area(), QStringLiteral("in snow"));
    // doneButtonAction ends editing and commits the rest, giving "a fox in snow".
    view->doneButtonAction();
    EXPECT_FALSE(area()->isEditing());
    EXPECT_EQ(view->inputData().userInput, QStringLiteral("a fox in snow"));
}

TEST_F(TextInputViewTest, EditingWithoutTypingBringsThePlaceholderBack)
{
    edit();
    // Entering editing hides the placeholder; ending with nothing typed restores it and commits
    // empty text.
    EXPECT_FALSE(area()->isShowingPlaceholder());
    area()->endEditing();

    EXPECT_TRUE(area()->isShowingPlaceholder());
    EXPECT_EQ(view->inputData().userInput, QString());
    EXPECT_EQ(shownButton(), QStringLiteral("scan"));
}

TEST_F(TextInputViewTest, ClearingShowsThePlaceholderOrKeepsEditingAnEmptyArea)
{
    view->setText(QStringLiteral("a cat"));
    // Outside editing, clearing returns to the placeholder and the scan button.
    tap("clearTextButton");
    EXPECT_TRUE(area()->isShowingPlaceholder());
    EXPECT_EQ(view->inputData().userInput, QString());
    EXPECT_EQ(shownButton(), QStringLiteral("scan"));

    edit();
    QTest::keyClicks(area(), QStringLiteral("a dog"));
    // While editing, clearing empties the area but keeps editing, so no placeholder shows; the
    // scan button comes back anyway.
    tap("clearTextButton");
    EXPECT_TRUE(area()->isEditing());
    EXPECT_EQ(area()->text(), QString());
    EXPECT_FALSE(area()->isShowingPlaceholder());
    EXPECT_EQ(shownButton(), QStringLiteral("scan"));
}

TEST_F(TextInputViewTest, TheButtonsTellTheDelegateAndTheTopActionPlaysTheStrongFeedback)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    Haptics::setShared(std::move(recording));
    AppSettings::shared().setEnableHaptics(true);
    // A top action title makes the view add a button named textInputTopAction with that title.
    show(promptData(QStringLiteral("Random")));
    ASSERT_NE(button("textInputTopAction"), nullptr);
    EXPECT_EQ(button("textInputTopAction")->title(), QStringLiteral("Random"));

    tap("textInputTopAction");
    // Only the top action plays a haptic, notification:success; the scan tap reaches the delegate
    // without one.
    tap("scanTextButton");

    EXPECT_EQ(delegate.calls, (QStringList{QStringLiteral("topAction"), QStringLiteral("scanText")}));
    EXPECT_EQ(haptics->played, QStringList{QStringLiteral("notification:success")});
}

TEST_F(TextInputViewTest, TheButtonsSitInsideTheAreasTrailingEdgeInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The rebuilt view takes its layout direction from the window, its parent, so show() runs
        // after the direction is set.
        window.setLayoutDirection(direction);
        show(promptData());
        const QRect areaRect = area()->geometry();
        const QRect scan = button("scanTextButton")->geometry();
        const QRect paste = button("pasteTextButton")->geometry();

        // Expected layout: the area starts 12 below the title and is 162 tall. The 32 by 32
        // buttons are inset 6 from its bottom and 14 from its trailing side, with paste 8 above
        // scan.
        EXPECT_EQ(areaRect.top(),
                  view->findChild<QWidget *>(u"textInputTitle"_s)->geometry().bottom() + 1 + 12);
        EXPECT_EQ(areaRect.height(), 162);
        EXPECT_EQ(scan.size(), QSize(32, 32));
        EXPECT_EQ(button("clearTextButton")->geometry(), scan);
        // QRect's bottom() and right() are inclusive, hence the +1. For example, an area whose
        // right() is 344 puts the scan button's exclusive right edge at 345 - 14 = 331 and its
        // left() at 299.
        EXPECT_EQ(scan.bottom() + 1, areaRect.bottom() + 1 - 6);
        EXPECT_EQ(paste.bottom() + 1, scan.top() - 8);
        if (direction == Qt::LeftToRight) {
            EXPECT_EQ(scan.right() + 1, areaRect.right() + 1 - 14);
        } else {
            EXPECT_EQ(scan.left(), areaRect.left() + 14);
        }
        EXPECT_EQ(paste.left(), scan.left());
    }
}

} // namespace
