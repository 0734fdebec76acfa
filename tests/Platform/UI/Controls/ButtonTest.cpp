/*
 * Tests the button's pressed look, when its action runs, how it paints in each state, its size
 * hint, haptic feedback and focus. The ButtonTest fixture puts a 100 × 40 button at (100, 100) in
 * a shown 300 × 300 host and counts action runs. With InstantAnimations, press animations finish
 * at once, so each look can be read right after a touch. Painted output is checked pixel by pixel
 * through painted. The last test drives a real spring with AnimationClock instead.
 */
#include "Platform/UI/Controls/Button.h"

#include "AnimationClock.h"
#include "ControlTouches.h"
#include "InstantAnimations.h"
#include "PrintTo.h"
#include "fakes/RecordingHaptics.h"

#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The button as it paints itself, on a transparent background.
QImage painted(Button &button)
{
    // Premultiplied ARGB filled transparent, so any pixel the button leaves unpainted reads back
    // with alpha 0.
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so the image holds only what the button
    // paints itself.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class ButtonTest : public testing::Test
{
protected:
    ButtonTest()
    {
        host.resize(300, 300);
        button = new Button(&host);
        button->setGeometry(100, 100, 100, 40);
        // Each run increments actionRuns, and tests that count runs reset it before acting.
        button->setAction([this] { ++actionRuns; });
        host.show();
    }

    // Declared first, so instant mode is on before host and button are built and stays on until
    // they are destroyed.
    InstantAnimations instant;
    QWidget host;
    Button *button = nullptr;
    int actionRuns = 0;
};

} // namespace

TEST_F(ButtonTest, PressingShrinksAndDimsAndOnlyALiftInsideRunsTheAction)
{
    struct Look
    {
        qreal scale;
        qreal alpha;
    };
    // The looks are compared exactly, because instant animations land on the end values
    // themselves.
    const Look pressed{Button::pressedScale, Button::pressedAlpha};
    const Look resting{1.0, 1.0};
    const struct
    {
        const char *name;
        bool pressAnimated;
        std::vector<std::pair<Touch, Look>> touches;
        int actionRuns;
    } cases[] = {
        {"tap", true, {{Touch::press, pressed}, {Touch::liftInside, resting}}, 1},
        {"drag off, lift outside",
         true,
         {{Touch::press, pressed}, {Touch::dragOff, resting}, {Touch::liftOutside, resting}},
         0},
        {"drag off and back on",
         true,
         {{Touch::press, pressed},
          {Touch::dragOff, resting},
          {Touch::dragOn, pressed},
          {Touch::liftInside, resting}},
         1},
        {"lift outside without a drag", true, {{Touch::press, pressed}, {Touch::liftOutside, resting}}, 0},
        {"plain button tap", false, {{Touch::press, resting}, {Touch::liftInside, resting}}, 1},
    };
    // The cases share one button, so each case sets its press-animation mode and resets the count.
    // Every case ends with a lift, leaving the button at rest for the next one.
    for (const auto &c : cases) {
        button->setPressAnimated(c.pressAnimated);
        actionRuns = 0;
        // Dragging off returns the look to rest, dragging back on presses again, and only a lift
        // inside runs the action. With press animation off, a press keeps the resting look, yet
        // the tap still runs the action.
        for (const auto &[touch, look] : c.touches) {
            perform(*button, touch);
            EXPECT_DOUBLE_EQ(button->pressScale(), look.scale) << c.name << ", after " << nameOf(touch);
            EXPECT_DOUBLE_EQ(button->pressAlpha(), look.alpha) << c.name << ", after " << nameOf(touch);
        }
        EXPECT_EQ(actionRuns, c.actionRuns) << c.name;
    }
}

TEST_F(ButtonTest, PaintsItsPressedLookScaledAboutItsCentre)
{
    button->setBackgroundColor(Qt::red);
    const QPoint corner(2, 2);
    // The centre stays inside the shrunken pressed shape, while a point 2 px in from the corner
    // falls outside it.
    const QPoint centre = button->rect().center();

    const QImage resting = painted(*button);
    EXPECT_EQ(resting.pixelColor(corner), QColor(Qt::red));
    EXPECT_EQ(resting.pixelColor(centre), QColor(Qt::red));

    perform(*button, Touch::press);
    const QImage pressed = painted(*button);
    EXPECT_EQ(pressed.pixelColor(corner).alpha(), 0) << "the edges pull in towards the centre";
    EXPECT_NEAR(pressed.pixelColor(centre).alphaF(), Button::pressedAlpha, 0.01);
    // Lifts inside so the button does not stay pressed into later painting; this also runs the
    // action.
    perform(*button, Touch::liftInside);
}

TEST_F(ButtonTest, ADisabledButtonIsDimmedAndDoesNothing)
{
    button->setBackgroundColor(Qt::red);
    button->setEnabled(false);

    perform(*button, Touch::press);
    // The disabled button ignores the press entirely and stays at full scale.
    EXPECT_EQ(button->pressScale(), 1.0);
    perform(*button, Touch::liftInside);
    // Neither the touch nor click() may run the action while the button is disabled.
    button->click();

    EXPECT_EQ(actionRuns, 0);
    EXPECT_NEAR(painted(*button).pixelColor(button->rect().center()).alphaF(), Button::defaultDisabledAlpha,
                0.01);
}

// A screen may dim a disabled button by its own amount; a press that ends while it is
// disabled still leaves it at that amount.
TEST_F(ButtonTest, ADisabledButtonShowsItsOwnDimmingAfterAPress)
{
    button->setBackgroundColor(Qt::red);
    button->setDisabledAlpha(0.6);
    // The action disables the button during the lift, so the press ends while the button is
    // disabled.
    button->setAction([this] { button->setEnabled(false); });
    perform(*button, Touch::press);
    perform(*button, Touch::liftInside);
    EXPECT_FALSE(button->isEnabled());
    // After the press ends disabled, the shown alpha is the button's own disabled alpha of 0.6,
    // not the pressed alpha it had a moment before.
    EXPECT_DOUBLE_EQ(button->shownAlpha(), 0.6);
    EXPECT_NEAR(painted(*button).pixelColor(button->rect().center()).alphaF(), 0.6, 0.01);
}

TEST_F(ButtonTest, ABorderRunsInsideTheRoundedEdge)
{
    button->resize(100, 32);
    button->setCornerRadius(16);
    button->setBorder(2, Qt::green);
    const QImage image = painted(*button);
    // Both pixels are in the middle column. The top and bottom rows of the 32 px tall button lie
    // on the 2 px border.
    EXPECT_EQ(image.pixelColor(50, 0), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 31), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(50, 16).alpha(), 0) << "no fill inside";
    // A radius of 16 on a height of 32 makes the ends fully round, so the top-left pixel lies
    // outside the shape.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "the corner stays round";
}

TEST_F(ButtonTest, PlaysItsFeedbackBeforeTheActionOnlyWhileTheSwitchIsOn)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    // The recording fake replaces the shared haptics, and the raw pointer is kept so the test can
    // read what it played after ownership moves.
    Haptics::setShared(std::move(recording));
    // Shared, so the lambda reads whatever value each case writes instead of a copy taken at
    // install time.
    auto hapticsOn = std::make_shared<bool>(true);
    Button::setHapticsSwitch([hapticsOn] { return *hapticsOn; });

    const struct
    {
        bool on;
        HapticMode mode;
        QStringList played;
    } cases[] = {
        {true, HapticMode::none, {}},
        {true, HapticMode::light, {QStringLiteral("impact:light")}},
        {true, HapticMode::heavy, {QStringLiteral("notification:success")}},
        {false, HapticMode::light, {}},
        {false, HapticMode::heavy, {}},
    };
    for (const auto &c : cases) {
        *hapticsOn = c.on;
        haptics->played.clear();
        QStringList playedBeforeAction;
        actionRuns = 0;
        button->setHapticMode(c.mode);
        // The action takes a snapshot of what has played so far, so matching it shows the feedback
        // came before the action.
        button->setAction([&] {
            ++actionRuns;
            playedBeforeAction = haptics->played;
        });

        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

        EXPECT_EQ(actionRuns, 1) << "mode " << int(c.mode) << (c.on ? " on" : " off");
        EXPECT_EQ(playedBeforeAction, c.played) << "mode " << int(c.mode) << (c.on ? " on" : " off");
    }
    Button::setHapticsSwitch({});
}

TEST_F(ButtonTest, HoldsNoFocusSoATapLeavesTextEditingGoing)
{
    auto *field = new QLineEdit(&host);
    field->show();
    field->setFocus();
    ASSERT_EQ(host.focusWidget(), field);

    // A real mouse click: with Qt::NoFocus the button leaves focus on the line edit.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    EXPECT_EQ(actionRuns, 1);
    EXPECT_EQ(host.focusWidget(), field);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(ButtonTest, DrawsATemplateImageInItsTintColour)
{
    // Left half opaque blue, right half clear.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, 5, 10, Qt::blue);
    button->setImage(image);
    button->resize(button->sizeHint());
    // The assertion expects an image-only button with default insets to size itself to exactly the
    // image.
    ASSERT_EQ(button->size(), QSize(10, 10));

    const struct
    {
        QColor tint;
        QColor shown;
    } cases[] = {{QColor(), QColor(Qt::blue)}, {QColor(Qt::green), QColor(Qt::green)}};
    for (const auto &c : cases) {
        button->setTintColor(c.tint);
        const QImage shown = painted(*button);
        // Column 2 falls in the opaque half and column 7 in the clear half.
        EXPECT_EQ(shown.pixelColor(2, 5), c.shown) << "tint " << c.tint.name().toStdString();
        EXPECT_EQ(shown.pixelColor(7, 5).alpha(), 0) << "clear pixels stay clear";
    }
}

TEST_F(ButtonTest, SizesItselfToImageTitleAndInsets)
{
    const QImage image(QSize(24, 30), QImage::Format_ARGB32_Premultiplied);
    // QMargins takes left, top, right, bottom, so the width grows by 16 + 12 = 28 and the height
    // by 8 + 4 = 12.
    const QMargins insets(16, 8, 12, 4);
    // The title's whole fractional advance: a width rounded down would elide it when painted.
    const QFontMetricsF metrics(button->font());
    const int titleWidth = qCeil(metrics.horizontalAdvance(QStringLiteral("Continue")));
    const int titleHeight = qCeil(metrics.height());
    button->setContentInsets(insets);

    button->setImage(image);
    EXPECT_EQ(button->sizeHint(), QSize(24 + 28, 30 + 12)) << "image only";

    button->setTitle(QStringLiteral("Continue"));
    // Side by side, the widths add and the taller of the image and the title sets the height.
    EXPECT_EQ(button->sizeHint(), QSize(24 + titleWidth + 28, std::max(30, titleHeight) + 12))
        << "image beside the title";

    button->setImage(QImage());
    EXPECT_EQ(button->sizeHint(), QSize(titleWidth + 28, titleHeight + 12)) << "title only";
}

TEST_F(ButtonTest, KeepsItsImageAndTitleApartInEitherDirection)
{
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    button->setImage(image);
    button->setTitle(QStringLiteral("Upload"));
    button->setTitleColor(Qt::white);
    // Width with no spacing, so the next check isolates the 8 px the spacing adds.
    const int together = button->sizeHint().width();
    button->setImageTitleSpacing(8);
    EXPECT_EQ(button->sizeHint().width(), together + 8);
    button->resize(button->sizeHint());

    const int width = button->width();
    const int middle = button->height() / 2;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        const bool mirrored = direction == Qt::RightToLeft;
        button->setLayoutDirection(direction);
        const QImage shown = painted(*button);
        // The image on the leading side, then the spacing (its inner columns, clear of any
        // smoothing at the edges), then the title.
        EXPECT_EQ(shown.pixelColor(mirrored ? width - 5 : 5, middle), QColor(Qt::blue)) << mirrored;
        // Left to right, the image fills columns 0 to 9 and the spacing 10 to 17, and 11 to 16 are
        // its inner columns. Mirrored, width - 17 to width - 12 are the same columns counted from
        // the right.
        const int gapStart = mirrored ? width - 17 : 11;
        for (int x = gapStart; x < gapStart + 6; ++x) {
            for (int y = 0; y < shown.height(); ++y) {
                ASSERT_EQ(shown.pixelColor(x, y).alpha(), 0)
                    << "mirrored " << mirrored << " at " << x << "," << y;
            }
        }
    }
}

TEST(ButtonPress, SpringsTheSizeAndFadesTheAlpha)
{
    QWidget host;
    auto *button = new Button(&host);
    button->setGeometry(0, 0, 100, 40);
    host.show();

    // A frame every 4 ms of the animations' own time: the spring's deepest swing lasts only
    // a few real frames, which a busy machine may not run.
    AnimationClock clock;
    qreal smallestScale = 1.0;
    qreal lowestAlpha = 1.0;
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    // Steps 4 ms at a time until the animator is idle. The 3000 ms cap makes a spring that never
    // settles fail the assertion below instead of looping forever.
    while (Animator::shared().isRunning() && clock.now() < 3000) {
        clock.advance(4);
        smallestScale = std::min(smallestScale, button->pressScale());
        lowestAlpha = std::min(lowestAlpha, button->pressAlpha());
    }
    ASSERT_FALSE(Animator::shared().isRunning());

    // The scale dips more than 0.01 below its end value during the spring, while the alpha never
    // goes below its own end value.
    EXPECT_LT(smallestScale, Button::pressedScale - 0.01) << "the spring swings past 90 %";
    EXPECT_GE(lowestAlpha, Button::pressedAlpha - 1e-9) << "the fade does not";
    EXPECT_DOUBLE_EQ(button->pressScale(), Button::pressedScale);
    EXPECT_DOUBLE_EQ(button->pressAlpha(), Button::pressedAlpha);
    // Releases the press so the button is not left pressed when the host is destroyed.
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
}
