#include "Platform/UI/Window/InputRouter.h"

#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/EditMenu.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "WindowTouches.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A tappable view that keeps the press it gets, as the generate page's boxes do: a press
// and a release inside it make a tap.
class Box : public QWidget
{
public:
    using QWidget::QWidget;
    int taps = 0;
    int cancels = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == InputRouter::touchCancel()) {
            ++cancels;
            m_pressed = false;
            return true;
        }
        return QWidget::event(event);
    }
    void mousePressEvent(QMouseEvent *event) override { m_pressed = event->button() == Qt::LeftButton; }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (std::exchange(m_pressed, false) && rect().contains(event->position().toPoint())) {
            ++taps;
        }
    }

private:
    bool m_pressed = false;
};

// A phone window whose page holds, from the top: a strip of cards, a button with a label
// on it that takes presses, a box, a slider, a one-line field and a text view.
class InputRouterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        EditMenu::setTitles({u"Cut"_s, u"Copy"_s, u"Paste"_s, u"Select All"_s});
        window.setRootViewController(root);
        page = new ScrollView(root->view());
        page->setGeometry(0, 60, 393, 700);
        page->setContentSize({393, 2000});
        strip = new ScrollView(page->contentView());
        strip->setGeometry(0, 20, 393, 120);
        strip->setContentSize({1200, 120});
        card = new Button(strip->contentView());
        card->setGeometry(100, 10, 100, 100);
        button = new Button(page->contentView());
        button->setGeometry(20, 160, 300, 50);
        // Not transparent for mouse events: Qt gives the press to the label first.
        new QLabel(u"Tap"_s, button);
        box = new Box(page->contentView());
        box->setGeometry(20, 230, 300, 80);
        slider = new Slider(page->contentView());
        slider->setGeometry(20, 330, 300, 40);
        field = new TextField(page->contentView());
        field->setGeometry(20, 390, 300, 40);
        field->setText(u"a field"_s);
        textView = new TextView(page->contentView());
        textView->setGeometry(20, 450, 300, 120);
        textView->setText(u"a text view"_s);
        for (Button *each : {card, button}) {
            each->setAction([this, each] { tapped << (each == card ? u"card"_s : u"button"_s); });
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        EditMenu::setTitles({});
        Animator::shared().setInstant(false);
    }

    // Who got the touch: the views it tapped, the scroll views it moved and the input
    // whose edit menu it opened.
    QString outcome() const
    {
        QStringList parts = tapped;
        for (int tap = 0; tap < box->taps; ++tap) {
            parts << u"box"_s;
        }
        if (page->contentOffset() != QPointF()) {
            parts << u"page scrolls"_s;
        }
        if (strip->contentOffset() != QPointF()) {
            parts << u"strip scrolls"_s;
        }
        if (EditMenu *menu = EditMenu::shownIn(&window)) {
            parts << u"menu of "_s + menu->input()->objectName();
        }
        return parts.isEmpty() ? u"nobody"_s : parts.join(u", "_s);
    }

    void reset()
    {
        tapped.clear();
        box->taps = 0;
        page->setContentOffset({});
        strip->setContentOffset({});
        if (EditMenu *menu = EditMenu::shownIn(&window)) {
            menu->dismiss();
        }
    }

    // A press held still: on a text input until its edit menu opens.
    void longPress(QWidget *view, QPointF at)
    {
        WindowTouches touches(view);
        touches.press(at, clock += 1000);
        if (InputRouter::textInputOf(view)) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return EditMenu::shownIn(&window) != nullptr; }));
        }
        touches.release(at, clock += InputRouter::longPressMilliseconds + 100);
    }
    void rightClick(QWidget *view, QPointF at)
    {
        WindowTouches touches(view);
        touches.press(at, clock += 1000, Qt::RightButton);
        touches.release(at, clock += 50);
    }

    Window window;
    ViewController *root = new ViewController;
    ScrollView *page = nullptr;
    ScrollView *strip = nullptr;
    Button *card = nullptr;
    Button *button = nullptr;
    Box *box = nullptr;
    Slider *slider = nullptr;
    TextField *field = nullptr;
    TextView *textView = nullptr;
    QStringList tapped;
    quint64 clock = 0;
};

} // namespace

// Each row is one touch and says who gets it.
TEST_F(InputRouterTest, EachTouchGoesToTheViewTheOrderOfTheRulesGivesItTo)
{
    field->setObjectName(u"field"_s);
    textView->setObjectName(u"textView"_s);
    enum class Gesture
    {
        tap,
        drag,
        longPress,
        rightClick
    };
    const struct
    {
        const char *what;
        QWidget *view;
        Gesture gesture;
        QPointF distance;
        QString who;
    } cases[] = {
        {"a tap on a button", button, Gesture::tap, {}, u"button"_s},
        {"a tap on the label a button holds", button->findChild<QLabel *>(), Gesture::tap, {}, u"button"_s},
        {"a wobble under the drag distance is still a tap", button, Gesture::drag, {2, -3}, u"button"_s},
        {"a tap on a box", box, Gesture::tap, {}, u"box"_s},
        {"a tap on a card in a strip", card, Gesture::tap, {}, u"card"_s},
        {"a drag up from a button", button, Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag up from the label a button holds",
         button->findChild<QLabel *>(),
         Gesture::drag,
         {0, -90},
         u"page scrolls"_s},
        {"a drag up from a box", box, Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag sideways from a card in a strip", card, Gesture::drag, {-120, 0}, u"strip scrolls"_s},
        {"a drag up from a card in a strip", card, Gesture::drag, {0, -80}, u"page scrolls"_s},
        {"a drag up from a text field", field, Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag up from a text view", textView->viewport(), Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag down at the page's top: the page takes it and stays",
         button,
         Gesture::drag,
         {0, 90},
         u"nobody"_s},
        {"a drag sideways from a button: nothing follows, the button keeps it",
         button,
         Gesture::drag,
         {60, 0},
         u"button"_s},
        {"a drag sideways from a box: nothing follows, the box keeps it",
         box,
         Gesture::drag,
         {60, 0},
         u"box"_s},
        {"a drag on a slider is the slider's", slider, Gesture::drag, {0, -90}, u"nobody"_s},
        {"a long press on a text field", field, Gesture::longPress, {}, u"menu of field"_s},
        {"a long press on a text view", textView->viewport(), Gesture::longPress, {}, u"menu of textView"_s},
        {"a long press on a button", button, Gesture::longPress, {}, u"button"_s},
        {"a right click on a text field", field, Gesture::rightClick, {}, u"menu of field"_s},
        {"a right click on a text view",
         textView->viewport(),
         Gesture::rightClick,
         {},
         u"menu of textView"_s},
        {"a right click on a button", button, Gesture::rightClick, {}, u"nobody"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        const QPointF at(10, 10);
        switch (c.gesture) {
        case Gesture::tap:
            WindowTouches(c.view).tap(at, clock += 1000);
            break;
        case Gesture::drag:
            WindowTouches(c.view).drag(at, c.distance, clock += 1000);
            break;
        case Gesture::longPress:
            longPress(c.view, at);
            break;
        case Gesture::rightClick:
            rightClick(c.view, at);
            break;
        }
        EXPECT_EQ(outcome(), c.who);
        EXPECT_FALSE(button->isDown());
        EXPECT_FALSE(card->isDown());
        EXPECT_FALSE(page->isDragging());
        EXPECT_FALSE(strip->isDragging());
        // Qt's desktop menu never shows.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// A box whose drag the page took hears that its press is cancelled.
TEST_F(InputRouterTest, ADragTakenByThePageCancelsThePressedViews)
{
    WindowTouches(box).drag({10, 10}, {0, -90}, clock += 1000);
    EXPECT_EQ(box->cancels, 1);
    EXPECT_EQ(box->taps, 0);

    // A touch whose release went elsewhere (a pop-up took it) leaves the next one alone.
    WindowTouches(card).press({10, 10}, clock += 1000);
    card->setDown(false);
    reset();
    WindowTouches(button).drag({10, 10}, {0, -90}, clock += 1000);
    EXPECT_EQ(outcome(), u"page scrolls"_s);
}

// A text taller than its input follows a drag while its text can move that way; at the
// text's end the drag goes on to the page, as nested scroll views do.
TEST_F(InputRouterTest, ALongTextScrollsInsideItsInputAndThenThePage)
{
    QStringList lines;
    for (int line = 1; line <= 30; ++line) {
        lines << u"line %1"_s.arg(line);
    }
    textView->setText(lines.join(u'\n'));
    QScrollBar *shown = textView->verticalScrollBar();
    const int last = shown->maximum();
    ASSERT_GT(last, 10);
    const qreal line = textView->fontMetrics().lineSpacing();
    const struct
    {
        const char *what;
        int firstLine;
        qreal pageOffset;
        qreal distance;
        int firstLineAfter;
        qreal pageOffsetAfter;
    } cases[] = {
        {"up by three lines: the text follows", 0, 0, -3 * line, 3, 0},
        {"down by two lines: the text follows back", 5, 0, 2 * line, 3, 0},
        {"down at the text's top: the page takes it", 0, 200, 90, 0, 110},
        {"up at the text's end: the page takes it", last, 0, -90, last, 90},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        page->setContentOffset({0, c.pageOffset});
        shown->setValue(c.firstLine);
        const int caret = textView->textCursor().position();
        WindowTouches(textView->viewport()).drag({150, 60}, {0, c.distance}, clock += 1000);
        EXPECT_EQ(shown->value(), c.firstLineAfter);
        EXPECT_EQ(page->contentOffset(), QPointF(0, c.pageOffsetAfter));
        // A drag moves neither the caret nor selects.
        EXPECT_EQ(textView->textCursor().position(), caret);
        EXPECT_FALSE(textView->textCursor().hasSelection());
    }

    // Past the text's end the rest of the same drag moves the page.
    reset();
    shown->setValue(last - 2);
    WindowTouches(textView->viewport()).drag({150, 60}, {0, -(2 * line + 100)}, clock += 1000);
    EXPECT_EQ(shown->value(), last);
    // The text took the moves up to its end, the page the ones after.
    EXPECT_GT(page->contentOffset().y(), 0);
    EXPECT_LT(page->contentOffset().y(), 2 * line + 100);
    EXPECT_FALSE(page->isDragging());
}

// A touch whose release never reaches the window (let go outside it) ends at the next
// press, and the window losing activation cancels the touch it has: nothing stays
// dragging or held down, nothing glides and a late release taps nothing.
TEST_F(InputRouterTest, ATouchWithoutItsReleaseEndsAtTheNextPressOrWhenTheWindowGoesInactive)
{
    QWidget elsewhere;
    elsewhere.resize(100, 100);
    const struct
    {
        const char *what;
        QPointF moved;
        bool deactivate;
        qreal pageOffsetAfter;
    } cases[] = {
        {"a drag of the page, then another press", {0, -70}, false, 70},
        {"a press on the button, then another press", {}, false, 0},
        {"a drag of the page, then the window goes inactive", {0, -70}, true, 70},
        {"a press on the button, then the window goes inactive", {}, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        WindowTouches touches(button);
        const quint64 start = clock += 1000;
        touches.press({10, 10}, start);
        if (!c.moved.isNull()) {
            // A quick move: were the drag let go here, the page would glide.
            touches.move(QPointF(10, 10) + c.moved, start + 20);
        }
        if (c.deactivate) {
            elsewhere.show();
            elsewhere.activateWindow();
            QTRY_VERIFY(!window.isActiveWindow());
            EXPECT_FALSE(page->isDragging());
            EXPECT_FALSE(button->isDown());
            // The release reaches the window after all.
            touches.release(QPointF(10, 10) + c.moved, start + 40);
            EXPECT_TRUE(tapped.isEmpty());
            elsewhere.hide();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        WindowTouches(box).tap({10, 10}, start + 60);
        EXPECT_FALSE(page->isDragging());
        EXPECT_FALSE(button->isDown());
        EXPECT_EQ(box->taps, 1);
        EXPECT_TRUE(tapped.isEmpty()) << "the first press never became a tap";
        EXPECT_EQ(page->contentOffset(), QPointF(0, c.pageOffsetAfter));
    }
}

// While the edit menu is open, a press on it is the menu's, and any other press closes it
// and goes on to the view under the finger.
TEST_F(InputRouterTest, APressWhileTheEditMenuIsOpen)
{
    field->setObjectName(u"field"_s);
    rightClick(field, {10, 10});
    EditMenu *menu = EditMenu::shownIn(field);
    ASSERT_NE(menu, nullptr);
    WindowTouches(menu).tap(menu->itemRect(EditMenu::Edit::selectAll).center(), clock += 1000);
    EXPECT_EQ(field->selectedText(), u"a field"_s) << "the menu took the tap";
    EXPECT_EQ(EditMenu::shownIn(field), menu);

    WindowTouches(button).tap({10, 10}, clock += 1000);
    EXPECT_EQ(outcome(), u"button"_s) << "the press closed the menu and reached the button";

    rightClick(field, {10, 10});
    ASSERT_NE(EditMenu::shownIn(field), nullptr);
    reset();
    WindowTouches(button).drag({10, 10}, {0, -90}, clock += 1000);
    EXPECT_EQ(outcome(), u"page scrolls"_s) << "the drag closed the menu and scrolled the page";
}

// The alert's field, a plain line edit, has the same menu on a long press and a right
// click, and never Qt's own.
TEST_F(InputRouterTest, TheAlertsFieldHasThePhonesEditMenu)
{
    auto *alert = new AlertController(u"Name your preset"_s, QString(), AlertController::Style::alert);
    alert->addTextField([](QLineEdit *field) { field->setText(u"Dusk"_s); });
    alert->addAction({u"OK"_s, AlertController::ActionStyle::defaultStyle, {}});
    root->present(alert, false);
    QCoreApplication::processEvents();
    ASSERT_FALSE(alert->textFields().isEmpty());
    QLineEdit *alertField = alert->textFields().first();
    ASSERT_TRUE(alertField->isVisible());
    alertField->setObjectName(u"alertField"_s);

    longPress(alertField, {10, 10});
    EXPECT_EQ(outcome(), u"menu of alertField"_s);
    reset();
    rightClick(alertField, {10, 10});
    EXPECT_EQ(outcome(), u"menu of alertField"_s);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
