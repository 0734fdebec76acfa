/*
 * Tests the in-window edit menu that opens over text inputs. It checks which edits the menu offers
 * for each state of text, selection, clipboard and read-only, and where the menu sits relative to
 * the pressed spot. It also checks what the choices do, what closes the menu, the right-to-left
 * order, and that the menu needs both titles and installation as the opener. The fixture sets
 * English titles, installs the opener, puts a TextView and a TextField in a shown, active Window,
 * and clears the clipboard. Touches go through WindowTouches with time stamps from a fixture clock
 * that only moves forward.
 */
#include "Platform/UI/Controls/EditMenu.h"

#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "WindowTouches.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Edit = EditMenu::Edit;

// The titles are given in the order Cut, Copy, Paste, Select All. TearDown clears them again, and
// one test relies on cleared titles keeping the menu shut.
const EditMenu::Titles englishTitles{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                                     QStringLiteral("Select All")};

// A text view and a one-line field in a shown, active phone window, with the menu's words
// installed.
class EditMenuTest : public testing::Test
{
protected:
    void SetUp() override
    {
        EditMenu::setTitles(englishTitles);
        EditMenu::installAsOpener();
        textView = new TextView(&window);
        textView->setGeometry(20, 300, 300, 160);
        textField = new TextField(&window);
        textField->setGeometry(20, 500, 300, 40);
        window.show();
        window.activateWindow();
        // The window must be active before touches and keys delivered through it are tested, so
        // SetUp waits for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Starts from an empty clipboard, so paste is offered only where a case puts text there.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { EditMenu::setTitles({}); }

    // A right click and a tap as the window system delivers them, through the window.
    void rightClick(QWidget *input, const QPoint &point)
    {
        WindowTouches touches(input);
        // Each gesture starts 1000 later than the previous one, with the release 50 after the
        // press, so every event gets its own later time stamp.
        touches.press(point, m_clock += 1000, Qt::RightButton);
        touches.release(point, m_clock += 50);
    }
    void tap(QWidget *view, const QPoint &point) { WindowTouches(view).tap(point, m_clock += 1000); }

    quint64 m_clock = 0;
    Window window;
    TextView *textView = nullptr;
    TextField *textField = nullptr;
};

} // namespace

// The menu offers the edits that apply to the input as it stands, for both kinds of
// input, and nothing at all where none applies.
TEST_F(EditMenuTest, OffersTheEditsThatApplyToTheInputAsItStands)
{
    const struct
    {
        const char *what;
        QString text;
        bool selectAll;
        QString clipboard;
        bool readOnly;
        QList<Edit> edits;
    } cases[] = {
        {"empty, nothing to paste", {}, false, {}, false, {}},
        {"empty, text to paste", {}, false, QStringLiteral("owl"), false, {Edit::paste}},
        {"text, no selection", QStringLiteral("a cat"), false, {}, false, {Edit::selectAll}},
        {"text, no selection, text to paste",
         QStringLiteral("a cat"),
         false,
         QStringLiteral("owl"),
         false,
         {Edit::paste, Edit::selectAll}},
        {"all selected",
         QStringLiteral("a cat"),
         true,
         QStringLiteral("owl"),
         false,
         {Edit::cut, Edit::copy, Edit::paste}},
        {"read-only, all selected", QStringLiteral("a cat"), true, QStringLiteral("owl"), true, {Edit::copy}},
    };
    // Every case runs against both inputs in turn. The casts give the initializer list a single
    // element type.
    for (QWidget *input : {static_cast<QWidget *>(textView), static_cast<QWidget *>(textField)}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(input->metaObject()->className()) + ": " + c.what);
            if (auto *view = qobject_cast<TextView *>(input)) {
                view->setText(c.text);
                view->setReadOnly(c.readOnly);
            } else {
                textField->setText(c.text);
                textField->setReadOnly(c.readOnly);
                // Deselects the field so a selection from an earlier case cannot carry into this
                // one.
                textField->deselect();
            }
            if (c.selectAll) {
                // selectAll is invoked by name, so one call serves both input classes.
                QMetaObject::invokeMethod(input, "selectAll");
            }
            QGuiApplication::clipboard()->setText(c.clipboard);

            rightClick(input, QPoint(40, 20));

            EditMenu *menu = EditMenu::shownIn(input);
            // When no edit applies, the right click opens no menu at all.
            if (c.edits.isEmpty()) {
                EXPECT_EQ(menu, nullptr);
                continue;
            }
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->edits(), c.edits);
            EXPECT_EQ(menu->input(), input);
            // Dismissed before the next case, so shownIn reflects only the next right click.
            menu->dismiss();
        }
    }
}

// A press held still opens the menu above it, in the window; no desktop menu shows.
TEST_F(EditMenuTest, ALongPressOpensTheMenuAboveThePressedSpot)
{
    textView->setText(QStringLiteral("a lighthouse at dusk"));
    const QPoint spot(60, 30);
    WindowTouches touches(textView->viewport());
    touches.press(spot, 1000);
    // The menu must appear while the press is still held; the release comes only afterwards.
    ASSERT_TRUE(QTest::qWaitFor([&] { return EditMenu::shownIn(textView) != nullptr; }));
    touches.release(spot, 1600);

    EditMenu *menu = EditMenu::shownIn(textView);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), &window);
    const QPoint pressed = textView->viewport()->mapTo(&window, spot);
    // In window coordinates, the bottom edge sits EditMenu::gap above the pressed spot and the
    // centre is within a pixel of the spot's x, allowing for rounding.
    EXPECT_EQ(menu->geometry().bottom() + 1, pressed.y() - EditMenu::gap);
    EXPECT_LE(std::abs(menu->geometry().center().x() - pressed.x()), 1);
    // The menu is a child of the window rather than a popup, so no popup widget is active.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Near the top of the window the menu stands below the spot, and never past the sides.
TEST_F(EditMenuTest, StaysInsideTheWindowNearItsEdges)
{
    textField->setText(QStringLiteral("owl"));
    // Moving the field to the top of the safe area leaves no room for the menu above the spot.
    textField->move(0, window.safeAreaInsets().top());
    rightClick(textField, QPoint(2, 4));
    EditMenu *menu = EditMenu::shownIn(textField);
    ASSERT_NE(menu, nullptr);
    const QPoint spot = textField->mapTo(&window, QPoint(2, 4));
    EXPECT_EQ(menu->y(), spot.y() + EditMenu::gap);
    // The spot is only 2 px from the left edge, yet the menu stays at least 8 px inside the
    // window.
    EXPECT_GE(menu->x(), 8);
}

TEST_F(EditMenuTest, ChoicesEditTheInputAndSelectAllOffersWhatAppliesToTheSelection)
{
    textView->setText(QStringLiteral("a paper crane"));
    textView->setFocus(Qt::MouseFocusReason);
    rightClick(textView, QPoint(40, 20));
    EditMenu *menu = EditMenu::shownIn(textView);
    ASSERT_NE(menu, nullptr);

    // Select All keeps the menu open with the edits for the new selection: cut and copy, and no
    // paste because the clipboard is empty.
    tap(menu, menu->itemRect(Edit::selectAll).center());
    ASSERT_EQ(EditMenu::shownIn(textView), menu) << "the menu stays for the selection";
    EXPECT_EQ(menu->edits(), (QList<Edit>{Edit::cut, Edit::copy}));
    EXPECT_EQ(textView->textCursor().selectedText(), QStringLiteral("a paper crane"));

    tap(menu, menu->itemRect(Edit::cut).center());
    EXPECT_EQ(EditMenu::shownIn(textView), nullptr);
    // Cut closes the menu, puts the text on the clipboard and leaves the view empty.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a paper crane"));
    EXPECT_TRUE(textView->text().isEmpty());
    EXPECT_TRUE(textView->hasFocus()) << "the input keeps editing";

    rightClick(textView, QPoint(40, 20));
    menu = EditMenu::shownIn(textView);
    ASSERT_NE(menu, nullptr);
    // The pasted text is what cut put on the clipboard.
    tap(menu, menu->itemRect(Edit::paste).center());
    EXPECT_EQ(textView->text(), QStringLiteral("a paper crane"));
}

// A press anywhere else, or a key, closes the menu; the press still reaches its target.
TEST_F(EditMenuTest, APressElsewhereOrAKeyClosesTheMenu)
{
    textField->setText(QStringLiteral("owl"));
    textField->setFocus(Qt::MouseFocusReason);
    rightClick(textField, QPoint(10, 10));
    ASSERT_NE(EditMenu::shownIn(textField), nullptr);
    // The tap also reaches the text view beneath, which takes focus as the menu closes.
    tap(textView->viewport(), QPoint(20, 20));
    EXPECT_EQ(EditMenu::shownIn(textField), nullptr);
    EXPECT_TRUE(textView->hasFocus());

    textView->setText(QStringLiteral("owl"));
    rightClick(textView, QPoint(10, 10));
    ASSERT_NE(EditMenu::shownIn(textView), nullptr);
    // Keys reach the window first, as they come from the window system.
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    EXPECT_EQ(EditMenu::shownIn(textView), nullptr);
}

TEST_F(EditMenuTest, ItemsRunFromTheRightUnderARightToLeftInterfaceAndNeedInstalledWords)
{
    window.setLayoutDirection(Qt::RightToLeft);
    // Right-to-left text with everything selected and text on the clipboard, so cut, copy and
    // paste are all offered.
    textView->setText(QStringLiteral("بومة"));
    QMetaObject::invokeMethod(textView, "selectAll");
    QGuiApplication::clipboard()->setText(QStringLiteral("owl"));
    rightClick(textView, QPoint(40, 20));
    EditMenu *menu = EditMenu::shownIn(textView);
    ASSERT_NE(menu, nullptr);
    // Under right-to-left, cut sits against the right edge and the items run leftwards down to
    // paste at the left edge.
    EXPECT_EQ(menu->itemRect(Edit::cut).right(), menu->width() - 1);
    EXPECT_GT(menu->itemRect(Edit::cut).left(), menu->itemRect(Edit::copy).left());
    EXPECT_GT(menu->itemRect(Edit::copy).left(), menu->itemRect(Edit::paste).left());
    EXPECT_EQ(menu->itemRect(Edit::paste).left(), 0);
    menu->dismiss();

    // With the titles cleared, the same right click opens no menu.
    EditMenu::setTitles({});
    rightClick(textView, QPoint(40, 20));
    EXPECT_EQ(EditMenu::shownIn(textView), nullptr);
}

// The menu opens over text inputs once it is installed as the opener, which its words alone
// do not do.
TEST_F(EditMenuTest, OpensOnlyOnceInstalledAsTheOpener)
{
    textView->setPlainText(QStringLiteral("Dusk"));
    // An empty opener undoes the installation SetUp made, while the titles stay set.
    EditMenuRole::setOpener({});
    EditMenu::setTitles(englishTitles);
    rightClick(textView, QPoint(40, 20));
    EXPECT_EQ(EditMenu::shownIn(textView), nullptr);

    EditMenu::installAsOpener();
    rightClick(textView, QPoint(40, 20));
    EXPECT_NE(EditMenu::shownIn(textView), nullptr);
}
