/*
 * Checks that a DimmingView covers its parent and follows its size, keeps clicks, scrolling, keys
 * and focus from the widgets it lies over, and leaves widgets raised above it usable. Each test
 * builds a fresh Screen, gives its field focus, then puts the dimming on top and reads the outcome
 * from a click spy, the focused widget and the screen's own input counter.
 */
#include "Platform/UI/Effects/DimmingView.h"

#include "PrintTo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A screen with a button and a text field; it counts the input that reaches the
// screen itself, which is where input a child leaves unhandled goes next.
class Screen : public QWidget
{
public:
    // Fixed places inside a 300 by 400 screen, so the button's centre and the field lie where the
    // tests send their input.
    Screen()
    {
        resize(300, 400);
        button->setGeometry(20, 20, 120, 40);
        field->setGeometry(20, 80, 200, 30);
    }

    QPushButton *button = new QPushButton(QStringLiteral("Tap"), this);
    QLineEdit *field = new QLineEdit(this);
    // Stays 0 as long as nothing the dimming receives is passed up to its parent.
    int inputReachingScreen = 0;

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            ++inputReachingScreen;
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
};

class DimmingViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        screen.show();
        screen.activateWindow();
        // Keys are sent to the window handle, so they reach a widget only once the window is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.field->setFocus();
        // Made after the button and field, so as the newest child it is stacked above them; the
        // field already has focus, which one test expects it to get back when the dimming hides.
        dimming = new DimmingView(&screen);
        dimming->show();
    }

    void typeIntoWindow(const QString &text)
    {
        for (const QChar character : text) {
            QTest::keyClick(screen.windowHandle(), character.toLatin1());
        }
    }

    Screen screen;
    DimmingView *dimming = nullptr;
};

} // namespace

TEST_F(DimmingViewTest, CoversItsParentAndFollowsItsSize)
{
    EXPECT_EQ(dimming->geometry(), screen.rect());
    screen.resize(500, 600);
    EXPECT_EQ(dimming->geometry(), screen.rect());
}

TEST_F(DimmingViewTest, SwallowsClicksAndScrolling)
{
    QSignalSpy clicked(screen.button, &QPushButton::clicked);
    const QPoint onButton = screen.button->geometry().center();

    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, onButton);
    QTest::mouseDClick(screen.windowHandle(), Qt::LeftButton, {}, onButton);
    QWheelEvent wheel(onButton, screen.mapToGlobal(onButton), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent straight to the widget under the button's centre, which the check below shows is the
    // dimming.
    QApplication::sendEvent(screen.childAt(onButton), &wheel);

    EXPECT_EQ(screen.childAt(onButton), dimming);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(screen.inputReachingScreen, 0);
}

TEST_F(DimmingViewTest, KeepsKeysAndFocusFromTheWidgetsBelow)
{
    bool shortcutFired = false;
    QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &screen);
    QObject::connect(&shortcut, &QShortcut::activated, [&] { shortcutFired = true; });

    typeIntoWindow(QStringLiteral("ab"));
    QTest::keyClick(screen.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(screen.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    // An explicit request for focus, after Tab and the shortcut, still leaves the keys with the
    // dimming.
    screen.field->setFocus();
    typeIntoWindow(QStringLiteral("c"));

    EXPECT_EQ(screen.field->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), dimming);
    EXPECT_FALSE(shortcutFired);
    EXPECT_EQ(screen.inputReachingScreen, 0);

    // Once it hides, the field has its focus and its keys back.
    dimming->hide();
    EXPECT_EQ(QApplication::focusWidget(), screen.field);
    typeIntoWindow(QStringLiteral("ok"));
    EXPECT_EQ(screen.field->text(), QStringLiteral("ok"));
}

TEST_F(DimmingViewTest, LeavesWidgetsAboveItUsable)
{
    auto *above = new QLineEdit(&screen);
    above->setGeometry(20, 200, 200, 30);
    above->show();
    // Raised above the dimming, the field takes the click and the keys even though it lies inside
    // the dimmed area.
    above->raise();

    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {}, above->geometry().center());
    typeIntoWindow(QStringLiteral("hi"));

    EXPECT_FALSE(dimming->covers(above));
    EXPECT_TRUE(dimming->covers(screen.field));
    EXPECT_EQ(QApplication::focusWidget(), above);
    EXPECT_EQ(above->text(), QStringLiteral("hi"));
}
