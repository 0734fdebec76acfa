#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controllers/TabBarController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "WindowTouches.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A view that counts the keys that reach it, its own and those its children leave.
class KeyCountingView : public QWidget
{
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        ++keys;
        QWidget::keyPressEvent(event);
    }
};

// A screen with a button and a one-line field, as a form under the screens that come over it.
class FormScreen : public ViewController
{
public:
    Button *button = nullptr;
    TextField *field = nullptr;
    int taps = 0;

    KeyCountingView *counting() { return static_cast<KeyCountingView *>(view()); }

protected:
    QWidget *loadView() override
    {
        auto *view = new KeyCountingView;
        button = new Button(view);
        button->setObjectName(QStringLiteral("formButton"));
        button->setTitle(QStringLiteral("Go"));
        button->setGeometry(20, 200, 120, 44);
        button->setAction([this] { ++taps; });
        field = new TextField(view);
        field->setGeometry(20, 300, 200, 36);
        return view;
    }
};

// A plain screen, shown in its style when presented.
class KeyScreen : public ViewController
{
public:
    explicit KeyScreen(PresentationStyle style = PresentationStyle::sheet)
    {
        setModalPresentationStyle(style);
    }
};

// Tabs that make their screens as their view loads, as the app's home does.
class LoadingTabs : public TabBarController
{
public:
    ViewController *first = new ViewController;

protected:
    void viewDidLoad() override
    {
        setViewControllers({new NavigationController(first), new ViewController},
                           {{QStringLiteral("One"), {}}, {QStringLiteral("Two"), {}}});
    }
};

// A window whose root is a stack holding a form.
class KeyFocusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(stack);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The user taps the field, which begins editing, and then the button.
    void tapFieldThenButton()
    {
        WindowTouches touches(form->view());
        touches.tap(form->field->geometry().center(), m_time += 1000);
        touches.tap(form->button->geometry().center(), m_time += 1000);
    }

    void press(const QList<int> &keys)
    {
        for (const int key : keys) {
            QTest::keyClick(window.windowHandle(), Qt::Key(key));
        }
    }

    bool focusIn(ViewController *screen)
    {
        const QWidget *focused = window.focusWidget();
        return focused && (focused == screen->view() || screen->view()->isAncestorOf(focused));
    }

    FormScreen *form = new FormScreen;
    NavigationController *stack = new NavigationController(form);
    Window window;

private:
    quint64 m_time = 0;
};

// Each way a screen comes over another.
struct Coming
{
    const char *name;
    std::function<ViewController *(FormScreen *, NavigationController *)> show;
    std::function<void(ViewController *, NavigationController *)> hide;
};

} // namespace

// Once a screen comes up, keys go to it and never to the form it covers, both while it
// comes in and once it is in; once it goes, the form has the focus again, and its button
// still takes no key.
TEST_F(KeyFocusTest, KeysReachOnlyTheScreenInFront)
{
    const auto presented = [](PresentationStyle style) {
        return [style](FormScreen *form, NavigationController *) {
            auto *screen = new KeyScreen(style);
            form->present(screen, true);
            return static_cast<ViewController *>(screen);
        };
    };
    const auto dismissed = [](ViewController *screen, NavigationController *) { screen->dismiss(true); };
    const Coming comings[] = {
        {"pushed",
         [](FormScreen *, NavigationController *stack) {
             auto *screen = new KeyScreen;
             stack->pushViewController(screen, true);
             return static_cast<ViewController *>(screen);
         },
         [](ViewController *, NavigationController *stack) { stack->popViewController(true); }},
        {"presented full screen", presented(PresentationStyle::fullScreen), dismissed},
        {"presented as a sheet", presented(PresentationStyle::sheet), dismissed},
        {"shown as a pop-up", presented(PresentationStyle::custom), dismissed},
        {"an alert",
         [](FormScreen *form, NavigationController *) {
             auto *alert = new AlertController(QStringLiteral("Sure?"), QStringLiteral("It goes."),
                                               AlertController::Style::alert);
             alert->addAction({QStringLiteral("OK"), AlertController::ActionStyle::defaultStyle, {}});
             alert->addAction({QStringLiteral("Cancel"), AlertController::ActionStyle::cancel, {}});
             form->present(alert, true);
             return static_cast<ViewController *>(alert);
         },
         [](ViewController *alert, NavigationController *) {
             static_cast<AlertController *>(alert)->tap(QStringLiteral("Cancel"));
         }},
    };
    const QList<int> keys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,
                          Qt::Key_X,     Qt::Key_Space,  Qt::Key_Return};
    for (const Coming &coming : comings) {
        SCOPED_TRACE(coming.name);
        form->taps = 0;
        form->counting()->keys = 0;
        form->field->clear();
        QSignalSpy returns(form->field, &QLineEdit::returnPressed);
        tapFieldThenButton();
        ASSERT_EQ(form->taps, 1);
        ASSERT_EQ(window.focusWidget(), form->field) << "a tap on a button leaves the field editing";

        const QPointer<ViewController> front = coming.show(form, stack);
        press(keys);
        ASSERT_TRUE(QTest::qWaitFor([&] { return front->isAppeared(); }));
        press(keys);

        EXPECT_EQ(form->taps, 1);
        EXPECT_EQ(form->field->text(), QString());
        EXPECT_EQ(returns.count(), 0);
        EXPECT_EQ(form->counting()->keys, 0);
        EXPECT_TRUE(focusIn(front)) << window.focusWidget();

        coming.hide(front, stack);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !front; }));
        EXPECT_TRUE(focusIn(form)) << window.focusWidget();
        press({Qt::Key_Space, Qt::Key_Return});
        EXPECT_EQ(form->taps, 1);
        EXPECT_EQ(returns.count(), 0);
    }
}

// A screen made to be typed in (an alert that asks for a name) takes the typing into its
// first field; Return there reaches nothing beneath.
TEST_F(KeyFocusTest, AnAlertWithAFieldTakesTheTyping)
{
    auto *alert = new AlertController(QStringLiteral("Name it"), QString(), AlertController::Style::alert);
    alert->addTextField();
    alert->addTextField();
    alert->addAction({QStringLiteral("OK"), AlertController::ActionStyle::defaultStyle, {}});
    tapFieldThenButton();
    QSignalSpy returns(form->field, &QLineEdit::returnPressed);
    const QPointer<AlertController> shown(alert);
    form->present(alert, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isAppeared(); }));

    press({Qt::Key_A, Qt::Key_B, Qt::Key_Space, Qt::Key_Return});

    EXPECT_EQ(shown->textFields().first()->text(), QStringLiteral("ab "));
    EXPECT_EQ(form->field->text(), QString());
    EXPECT_EQ(returns.count(), 0);
    EXPECT_EQ(form->taps, 1);
}

// A new root takes the focus for the screen it shows, however deep in its containers,
// and only once its views are made: a stack over tabs that make their screens as they
// load shows those screens.
TEST_F(KeyFocusTest, ANewRootTakesTheFocusForTheScreenItShows)
{
    tapFieldThenButton();
    auto *tabs = new LoadingTabs;
    auto *root = new NavigationController(tabs);

    window.setRootViewController(root);

    EXPECT_TRUE(root->view()->isAncestorOf(tabs->first->view()));
    EXPECT_TRUE(tabs->first->view()->isVisible());
    EXPECT_EQ(window.focusWidget(), tabs->first->view());
}

// Escape goes back on the screen in front, even one that a screen inside the root presented:
// the stack it covers keeps its screens.
TEST_F(KeyFocusTest, EscapeGoesBackOnTheScreenInFrontOnly)
{
    auto *top = new KeyScreen;
    stack->pushViewController(top, false);
    const QPointer<NavigationController> inFront = new NavigationController(new KeyScreen);
    inFront->pushViewController(new KeyScreen, false);
    top->present(inFront, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return inFront->isAppeared(); }));

    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);

    ASSERT_TRUE(QTest::qWaitFor([&] { return inFront && inFront->viewControllers().size() == 1; }));
    EXPECT_EQ(stack->viewControllers().size(), 2);
}
