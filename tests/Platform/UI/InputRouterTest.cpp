#include "Platform/UI/Window/InputRouter.h"

#include "AnimationClock.h"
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
#include <optional>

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
        EditMenu::installAsOpener();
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
        // Rows of the table name the views they touch.
        for (const auto &[view, name] : std::initializer_list<std::pair<QWidget *, QString>>{
                 {page, u"page"_s},
                 {strip, u"strip"_s},
                 {card, u"card"_s},
                 {button, u"button"_s},
                 {button->findChild<QLabel *>(), u"buttonLabel"_s},
                 {box, u"box"_s},
                 {slider, u"slider"_s},
                 {field, u"field"_s},
                 {textView, u"textView"_s},
                 {textView->viewport(), u"textViewText"_s}}) {
            view->setObjectName(name);
        }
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

    // Who got the touch: the views it tapped, the scroll views it moved, the input it
    // began editing and the input whose edit menu it opened, and whether it closed the sheet.
    QString outcome() const
    {
        QStringList parts = tapped;
        for (const QWidget *view : window.findChildren<QWidget *>()) {
            const auto *each = dynamic_cast<const Box *>(view);
            for (int tap = 0; each && tap < each->taps; ++tap) {
                parts << each->objectName();
            }
        }
        if (page->contentOffset() != pageStart) {
            parts << u"page scrolls"_s;
        }
        if (strip->contentOffset() != QPointF()) {
            parts << u"strip scrolls"_s;
        }
        if (const auto *list = window.findChild<ScrollView *>(u"sheetList"_s);
            list && list->contentOffset() != QPointF()) {
            parts << u"sheet list scrolls"_s;
        }
        if (QWidget *input = InputRouter::textInputOf(QApplication::focusWidget())) {
            parts << u"editing "_s + input->objectName();
        }
        if (EditMenu *menu = EditMenu::shownIn(&window)) {
            parts << u"menu of "_s + menu->input()->objectName();
        }
        if (sheetShown && !root->presentedViewController()) {
            parts << u"sheet closes"_s;
        }
        return parts.isEmpty() ? u"nobody"_s : parts.join(u", "_s);
    }

    void reset()
    {
        tapped.clear();
        box->taps = 0;
        page->setContentOffset({});
        pageStart = {};
        strip->setContentOffset({});
        if (EditMenu *menu = EditMenu::shownIn(&window)) {
            menu->dismiss();
        }
        if (QWidget *focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        if (std::exchange(sheetShown, false)) {
            root->dismiss(false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A sheet with a header that does not scroll over a list, which holds an empty text
    // view (as the prompt builder's editor) and a box at its top.
    void presentSheet()
    {
        auto *sheet = new ViewController;
        sheet->setModalPresentationStyle(PresentationStyle::sheet);
        QWidget *view = sheet->view();
        auto *header = new Box(view);
        header->setObjectName(u"sheetHeader"_s);
        header->setGeometry(0, 0, 393, 60);
        auto *list = new ScrollView(view);
        list->setObjectName(u"sheetList"_s);
        list->setGeometry(0, 60, 393, 600);
        list->setContentSize({393, 2000});
        auto *editor = new TextView(list->contentView());
        editor->setObjectName(u"sheetText"_s);
        editor->viewport()->setObjectName(u"sheetTextText"_s);
        editor->setGeometry(20, 10, 300, 80);
        auto *listBox = new Box(list->contentView());
        listBox->setObjectName(u"sheetBox"_s);
        listBox->setGeometry(20, 120, 300, 80);
        root->present(sheet, false);
        sheetShown = true;
    }

    // A flick up on the page, let go while it moves fast: the page glides on.
    void flickPage(AnimationClock &time)
    {
        WindowTouches(box).drag({10, 10}, {0, -15}, clock += 1000, 50, 0);
        time.advance(50);
        ASSERT_TRUE(page->isScrollAnimating());
        pageStart = page->contentOffset();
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
    // Where the page was when the touch began.
    QPointF pageStart;
    bool sheetShown = false;
};

} // namespace

// Each row is one touch and says who gets it.
TEST_F(InputRouterTest, EachTouchGoesToTheViewTheOrderOfTheRulesGivesItTo)
{
    enum class Gesture
    {
        tap,
        drag,
        longPress,
        rightClick,
        // The same, while the page glides on after a flick.
        tapWhileGliding,
        dragWhileGliding
    };
    const struct
    {
        const char *what;
        const char *view; // its object name; a view whose name begins with "sheet" is on a sheet
        Gesture gesture;
        QPointF distance;
        QString who;
    } cases[] = {
        {"a tap on a button", "button", Gesture::tap, {}, u"button"_s},
        {"a tap on the label a button holds", "buttonLabel", Gesture::tap, {}, u"button"_s},
        {"a wobble under the drag distance is still a tap", "button", Gesture::drag, {2, -3}, u"button"_s},
        {"a tap on a box", "box", Gesture::tap, {}, u"box"_s},
        {"a tap on a card in a strip", "card", Gesture::tap, {}, u"card"_s},
        {"a tap on a text field", "field", Gesture::tap, {}, u"editing field"_s},
        {"a tap on a text view", "textViewText", Gesture::tap, {}, u"editing textView"_s},
        {"a drag up from a button", "button", Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag up from the label a button holds",
         "buttonLabel",
         Gesture::drag,
         {0, -90},
         u"page scrolls"_s},
        {"a drag up from a box", "box", Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag sideways from a card in a strip", "card", Gesture::drag, {-120, 0}, u"strip scrolls"_s},
        {"a drag up from a card in a strip", "card", Gesture::drag, {0, -80}, u"page scrolls"_s},
        {"a drag up from a text field", "field", Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag up from a text view", "textViewText", Gesture::drag, {0, -90}, u"page scrolls"_s},
        {"a drag down at the page's top: the page takes it and stays",
         "button",
         Gesture::drag,
         {0, 90},
         u"nobody"_s},
        {"a drag down from a text view at the page's top: the page takes it, nothing is edited",
         "textViewText",
         Gesture::drag,
         {0, 90},
         u"nobody"_s},
        {"a drag sideways from a button: nothing follows, and it is no tap",
         "button",
         Gesture::drag,
         {60, 0},
         u"nobody"_s},
        {"a drag sideways from a box: nothing follows, and it is no tap",
         "box",
         Gesture::drag,
         {60, 0},
         u"nobody"_s},
        {"a drag sideways from a text field: nothing follows, and nothing is edited",
         "field",
         Gesture::drag,
         {60, 0},
         u"nobody"_s},
        {"a drag on a slider is the slider's", "slider", Gesture::drag, {0, -90}, u"nobody"_s},
        {"a long press on a text field", "field", Gesture::longPress, {}, u"editing field, menu of field"_s},
        {"a long press on a text view",
         "textViewText",
         Gesture::longPress,
         {},
         u"editing textView, menu of textView"_s},
        {"a long press on a button", "button", Gesture::longPress, {}, u"button"_s},
        {"a right click on a text field",
         "field",
         Gesture::rightClick,
         {},
         u"editing field, menu of field"_s},
        {"a right click on a text view",
         "textViewText",
         Gesture::rightClick,
         {},
         u"editing textView, menu of textView"_s},
        {"a right click on a button", "button", Gesture::rightClick, {}, u"nobody"_s},
        {"a tap on a button while the page glides: the page stops, nothing is tapped",
         "button",
         Gesture::tapWhileGliding,
         {},
         u"nobody"_s},
        {"a tap on a card in a strip while the page glides",
         "card",
         Gesture::tapWhileGliding,
         {},
         u"nobody"_s},
        {"a tap on a text field while the page glides: nothing is edited",
         "field",
         Gesture::tapWhileGliding,
         {},
         u"nobody"_s},
        {"a drag up from a button while the page glides: the page stops, then follows the drag",
         "button",
         Gesture::dragWhileGliding,
         {0, -90},
         u"page scrolls"_s},
        {"a drag sideways from a card while the page glides: the strip follows it",
         "card",
         Gesture::dragWhileGliding,
         {-120, 0},
         u"strip scrolls"_s},
        {"a tap on a box on a sheet", "sheetBox", Gesture::tap, {}, u"sheetBox"_s},
        {"a drag up from a sheet's list", "sheetBox", Gesture::drag, {0, -90}, u"sheet list scrolls"_s},
        {"a drag down from a sheet's list at its top: the sheet follows and closes",
         "sheetBox",
         Gesture::drag,
         {0, 450},
         u"sheet closes"_s},
        {"a short drag down from a sheet's list at its top: the sheet springs back",
         "sheetBox",
         Gesture::drag,
         {0, 90},
         u"nobody"_s},
        {"a drag down from an empty text view at the top of a sheet's list: the sheet closes, nothing is "
         "edited",
         "sheetTextText",
         Gesture::drag,
         {0, 450},
         u"sheet closes"_s},
        {"a drag down from a sheet's header, which does not scroll",
         "sheetHeader",
         Gesture::drag,
         {0, 450},
         u"sheet closes"_s},
        {"a drag up from a sheet's header: the sheet gives a little and stays",
         "sheetHeader",
         Gesture::drag,
         {0, -90},
         u"nobody"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        const QString name = QString::fromLatin1(c.view);
        if (name.startsWith(u"sheet"_s)) {
            presentSheet();
        }
        QWidget *view = window.findChild<QWidget *>(name);
        ASSERT_NE(view, nullptr);
        const QPointF at(10, 10);
        const bool gliding = c.gesture == Gesture::tapWhileGliding || c.gesture == Gesture::dragWhileGliding;
        std::optional<AnimationClock> time;
        if (gliding) {
            Animator::shared().setInstant(false);
            time.emplace();
            flickPage(*time);
        }
        switch (c.gesture) {
        case Gesture::tap:
        case Gesture::tapWhileGliding:
            WindowTouches(view).tap(at, clock += 1000);
            break;
        case Gesture::drag:
        case Gesture::dragWhileGliding:
            WindowTouches(view).drag(at, c.distance, clock += 1000);
            break;
        case Gesture::longPress:
            longPress(view, at);
            break;
        case Gesture::rightClick:
            rightClick(view, at);
            break;
        }
        if (time) {
            const QPointF stopped = page->contentOffset();
            time->advance(1000);
            EXPECT_EQ(page->contentOffset(), stopped) << "the press stopped the glide";
            Animator::shared().setInstant(true);
        }
        EXPECT_EQ(outcome(), c.who);
        EXPECT_FALSE(button->isDown());
        EXPECT_FALSE(card->isDown());
        // Qt's desktop menu never shows.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// A drag down on a sheet's list that has scrolled brings the list to its top first; the
// rest of the same drag moves the sheet, which springs back when let go short of closing.
TEST_F(InputRouterTest, ADragDownOnASheetsScrolledListReachesItsTopAndThenMovesTheSheet)
{
    presentSheet();
    auto *list = window.findChild<ScrollView *>(u"sheetList"_s);
    list->setContentOffset({0, 60});
    const QWidget *sheet = list->parentWidget()->parentWidget();
    const int restingTop = sheet->y();

    WindowTouches touches(window.findChild<QWidget *>(u"sheetBox"_s));
    const QPointF at(10, 10);
    touches.press(at, clock += 1000);
    for (int step = 1; step <= 10; ++step) {
        touches.move(at + QPointF(0, 30 * step), clock += 50);
    }
    EXPECT_EQ(list->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(sheet->y(), restingTop + 300 - 60) << "the sheet follows what the list could not";
    touches.release(at + QPointF(0, 300), clock += 300);
    EXPECT_EQ(sheet->y(), restingTop);
    EXPECT_EQ(outcome(), u"nobody"_s);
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
            ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isActiveWindow(); }));
            // The finger, still down, moves on: the page no longer follows it.
            touches.move(QPointF(10, 10) + c.moved + QPointF(0, -40), start + 30);
            EXPECT_EQ(page->contentOffset(), QPointF(0, c.pageOffsetAfter));
            EXPECT_FALSE(button->isDown());
            // The release reaches the window after all.
            touches.release(QPointF(10, 10) + c.moved, start + 40);
            EXPECT_TRUE(tapped.isEmpty());
            elsewhere.hide();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        WindowTouches(box).tap({10, 10}, start + 60);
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
    rightClick(field, {10, 10});
    EditMenu *menu = EditMenu::shownIn(field);
    ASSERT_NE(menu, nullptr);
    WindowTouches(menu).tap(menu->itemRect(EditMenu::Edit::selectAll).center(), clock += 1000);
    EXPECT_EQ(field->selectedText(), u"a field"_s) << "the menu took the tap";
    EXPECT_EQ(EditMenu::shownIn(field), menu);

    WindowTouches(button).tap({10, 10}, clock += 1000);
    EXPECT_EQ(outcome(), u"button, editing field"_s) << "the press closed the menu and reached the button";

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
    EXPECT_EQ(outcome(), u"editing alertField, menu of alertField"_s);
    reset();
    rightClick(alertField, {10, 10});
    EXPECT_EQ(outcome(), u"editing alertField, menu of alertField"_s);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
