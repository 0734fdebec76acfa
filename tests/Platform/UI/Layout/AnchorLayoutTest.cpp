/*
 * Checks AnchorLayout, which places each view it pins from anchors on its parent's edges, on the
 * safe area inside them, or on views pinned before it, and mirrors leading and trailing in a
 * right-to-left view. Each test builds views, pins them through the chain that pin() returns, then
 * reads geometry after Screen::frameOf forces a layout pass or after the parent is shown or
 * resized. Expected frames are whole rectangles, so fractional anchor results are rounded. Pinning
 * a view a second time replaces all of its anchors. Animated changes are driven step by step by an
 * AnimationClock, or finished at once under InstantAnimations.
 */
#include "Platform/UI/Layout/AnchorLayout.h"

#include "AnimationClock.h"
#include "InstantAnimations.h"
#include "PrintTo.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A view that wants a fixed size, like a label with a known text.
class HintedView : public QWidget
{
public:
    explicit HintedView(QSize hint)
        : m_hint(hint)
    {}
    // This is the size a view falls back to on any axis its anchors leave open, as the unanchored
    // and centred cases show.
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

// A phone screen: 393 × 852 points with the safe area of a notched phone, made a
// little lopsided so that mirroring shows.
struct Screen
{
    // QMargins takes left, top, right and bottom, so in left to right the safe area spans x 10 to
    // 373 and y 59 to 818; the right-to-left cases expect the side insets swapped, which puts the
    // safe area's leading edge 20 from the right.
    explicit Screen(Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        view.setLayoutDirection(direction);
        view.resize(393, 852);
        layout->setSafeAreaInsets(QMargins(10, 59, 20, 34));
    }

    QRect frameOf(const QWidget *widget)
    {
        // Most screens are never shown, so activate() is what makes the layout run before the
        // geometry is read.
        layout->activate();
        return widget->geometry();
    }

    QWidget view;
    // Constructed with the view as parent, so Qt sets it as the view's layout and destroys it with
    // the view.
    AnchorLayout *layout = new AnchorLayout(&view);
};

using PinOne = std::function<void(AnchorLayout::Pin &)>;

} // namespace

TEST(AnchorLayout, PlacesAViewByItsAnchorsInBothDirections)
{
    using A = Anchor;
    // Each case gives the chain to apply and the frame expected in each direction; the loop builds
    // a fresh screen and an 80 × 30 view for every case in both directions.
    const struct
    {
        const char *name;
        PinOne pin;
        QRect leftToRight;
        QRect rightToLeft;
    } cases[] = {
        {"edges inside the parent",
         [](auto &pin) {
             // The width is 393 − 24 − 40 = 329; mirrored, the trailing edge is the left one, so x
             // becomes 40.
             pin.top(A::parent().top + 10)
                 .leading(A::parent().leading + 24)
                 .trailing(A::parent().trailing - 40)
                 .height(44);
         },
         QRect(24, 10, 329, 44), QRect(40, 10, 329, 44)},
        {"above the safe area's bottom",
         [](auto &pin) {
             // Left to right, the leading safe edge is at 10, so x = 26; mirrored, it is at 393 −
             // 20 = 373, so the right edge is 357 and x = 257; y = 818 − 48 − 50 = 720.
             pin.leading(A::safeArea().leading + 16).bottom(A::safeArea().bottom - 48).width(100).height(50);
         },
         QRect(26, 720, 100, 50), QRect(257, 720, 100, 50)},
        {"stretched between the safe area's top and bottom",
         [](auto &pin) {
             pin.top(A::safeArea().top).bottom(A::safeArea().bottom).leading(A::parent().leading).width(10);
         },
         QRect(0, 59, 10, 759), QRect(383, 59, 10, 759)},
        {"centred at its size hint",
         [](auto &pin) { pin.centerX(A::parent().centerX).centerY(A::parent().centerY); },
         QRect(157, 411, 80, 30), QRect(157, 411, 80, 30)},
        {"unanchored: at the leading top corner at its size hint", [](auto &) {}, QRect(0, 0, 80, 30),
         QRect(313, 0, 80, 30)},
        {"size from the centre and an edge",
         [](auto &pin) { pin.leading(A::parent().leading + 20).centerX(A::parent().centerX); },
         QRect(20, 0, 353, 30), QRect(20, 0, 353, 30)},
        {"multiplied size and centre",
         [](auto &pin) {
             // centerX is 196.5 × 0.5 + 10 = 108.25 and the width 393 × 0.25 = 98.25, so x =
             // 59.125 rounds to 59 and the width to 98; the height 85.2 gives 85, and the mirrored
             // x 393 − 59.125 − 98.25 = 235.625 gives 236.
             pin.centerX(A::parent().centerX * 0.5 + 10)
                 .top(A::safeArea().top)
                 .width(A::parent().width * 0.25)
                 .height(A::parent().height * 0.1);
         },
         QRect(59, 59, 98, 85), QRect(236, 59, 98, 85)},
        {"near edge and size win over the far edge",
         [](auto &pin) { pin.top(A::parent().top + 5).height(20).bottom(A::parent().bottom); },
         QRect(0, 5, 80, 20), QRect(313, 5, 80, 20)},
    };
    for (const auto &c : cases) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            Screen screen(direction);
            auto *view = new HintedView(QSize(80, 30));
            AnchorLayout::Pin pin = screen.layout->pin(view);
            c.pin(pin);
            EXPECT_EQ(screen.frameOf(view), direction == Qt::LeftToRight ? c.leftToRight : c.rightToLeft)
                << c.name << (direction == Qt::LeftToRight ? " (left to right)" : " (right to left)");
        }
    }
}

TEST(AnchorLayout, ChainsViewsToSiblingsLaidOutBeforeThem)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Screen screen(direction);
        auto *icon = new HintedView(QSize(24, 36));
        auto *title = new HintedView(QSize(120, 20));
        auto *detail = new HintedView(QSize(90, 16));
        screen.layout->pin(icon).leading(Anchor::parent().leading + 16).top(Anchor::safeArea().top);
        // The title starts 16 after the icon's trailing edge at 40, so x = 56; centring its
        // 20-point height on the icon's middle at 59 + 18 = 77 puts y at 67.
        screen.layout->pin(title).leading(Anchor::of(icon).trailing + 16).centerY(Anchor::of(icon).centerY);
        // The detail spans from 56 to 393 − 16 = 377, so it is 321 wide; it starts at 87 + 4 = 91
        // and takes twice the title's 20 as its height.
        screen.layout->pin(detail)
            .leading(Anchor::of(title).leading)
            .trailing(Anchor::parent().trailing - 16)
            .top(Anchor::of(title).bottom + 4)
            .height(Anchor::of(title).height * 2);

        const bool mirrored = direction == Qt::RightToLeft;
        const auto expected = [mirrored](int x, int y, int width, int height) {
            // Mirrors a left-to-right frame within the 393-point-wide screen.
            return QRect(mirrored ? 393 - x - width : x, y, width, height);
        };
        const char *label = mirrored ? "right to left" : "left to right";
        EXPECT_EQ(screen.frameOf(icon), expected(16, 59, 24, 36)) << label;
        EXPECT_EQ(screen.frameOf(title), expected(56, 67, 120, 20)) << label;
        EXPECT_EQ(screen.frameOf(detail), expected(56, 91, 321, 40)) << label;
    }
}

TEST(AnchorLayout, LeavesOutAnchorsToViewsNotLaidOutBeforeOrGone)
{
    Screen screen;
    auto *first = new HintedView(QSize(50, 20));
    auto *second = new HintedView(QSize(50, 20));
    screen.layout->pin(first).top(Anchor::parent().top + 100);
    screen.layout->pin(second).top(Anchor::of(first).bottom + 10);
    // Anchoring back to a later view would make the order depend on itself.
    screen.layout->pin(first).top(Anchor::of(second).bottom).leading(Anchor::parent().leading + 5);
    EXPECT_EQ(screen.frameOf(first), QRect(5, 0, 50, 20));
    EXPECT_EQ(screen.frameOf(second), QRect(0, 30, 50, 20));

    // Deleting the view drops second's anchor on it, so second falls back to the top.
    delete first;
    EXPECT_EQ(screen.frameOf(second), QRect(0, 0, 50, 20)) << "its sibling is gone";
}

TEST(AnchorLayout, PinningAgainReplacesEveryAnchorOfTheView)
{
    Screen screen;
    auto *toast = new HintedView(QSize(200, 60));
    const auto sides = [&] {
        return screen.layout->pin(toast)
            .leading(Anchor::parent().leading + 24)
            .trailing(Anchor::parent().trailing - 24);
    };
    // Both pins share the 24-point sides, so the toast is 393 − 48 = 345 wide; a top on the
    // parent's bottom parks it at y 852.
    sides().top(Anchor::parent().bottom);
    EXPECT_EQ(screen.frameOf(toast), QRect(24, 852, 345, 60)) << "just below the screen";

    // Pinning again drops the top anchor; a bottom at 818 − 48 = 770, less the 60-point hint,
    // gives y 710.
    sides().bottom(Anchor::safeArea().bottom - 48);
    EXPECT_EQ(screen.frameOf(toast), QRect(24, 710, 345, 60)) << "risen above the safe area";
}

TEST(AnchorLayout, ResolvesAgainWhenTheParentResizes)
{
    Screen screen;
    auto *bar = new HintedView(QSize(10, 10));
    screen.layout->pin(bar)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    // Showing lays the view out without frameOf, and the resize alone must trigger a new pass: the
    // 10-point bar moves from 852 − 10 = 842 to 600 − 10 = 590.
    screen.view.show();
    ASSERT_EQ(bar->geometry(), QRect(0, 842, 393, 10));

    screen.view.resize(500, 600);
    EXPECT_EQ(bar->geometry(), QRect(0, 590, 500, 10));
}

TEST(AnchorLayout, GivesACardTheHeightOfItsContents)
{
    // A card whose last view is anchored to its bottom: its height follows the wrapped
    // texts for the width it is given.
    auto *card = new QWidget;
    // The card has its own AnchorLayout, and its last view's bottom anchor lets the card's height
    // follow its contents.
    auto *cardLayout = new AnchorLayout(card);
    auto *title = new QLabel;
    title->setWordWrap(true);
    auto *detail = new QLabel;
    detail->setWordWrap(true);
    cardLayout->pin(title)
        .top(Anchor::parent().top + 12)
        .leading(Anchor::parent().leading + 16)
        .trailing(Anchor::parent().trailing - 16);
    cardLayout->pin(detail)
        .top(Anchor::of(title).bottom + 4)
        .leading(Anchor::parent().leading + 16)
        .trailing(Anchor::parent().trailing - 16)
        .bottom(Anchor::parent().bottom - 12);

    Screen screen;
    screen.layout->pin(card)
        .leading(Anchor::parent().leading + 24)
        .trailing(Anchor::parent().trailing - 24)
        .bottom(Anchor::safeArea().bottom - 48);

    screen.view.show();
    for (const QString &text :
         {QStringLiteral("Copied"), QStringLiteral("A long text that needs several lines to "
                                                   "fit into a card that is this narrow.")}) {
        title->setText(text);
        detail->setText(text);
        // Both labels are 345 − 32 = 313 wide inside the 345-point card, so they wrap to the same
        // height.
        const int textHeight = title->heightForWidth(345 - 32);
        const int height = 12 + textHeight + 4 + textHeight + 12;
        // The card's bottom sits at 818 − 48, the safe area's bottom less the margin.
        const QRect expected(24, 818 - 48 - height, 345, height);
        // The new text reaches the screen's layout through the card's.
        EXPECT_TRUE(QTest::qWaitFor([&] { return card->geometry() == expected; }, 1000));
        EXPECT_EQ(card->geometry(), expected) << text.toStdString();
    }
}

TEST(AnchorLayout, ItsSizeHintHoldsEveryViewWhereItsAnchorsPutIt)
{
    QWidget container;
    auto *layout = new AnchorLayout(&container);
    auto *badge = new HintedView(QSize(50, 20));
    auto *body = new HintedView(QSize(80, 30));
    layout->pin(badge).top(Anchor::parent().top + 10).leading(Anchor::parent().leading + 10);
    layout->pin(body)
        .top(Anchor::of(badge).bottom + 5)
        .leading(Anchor::parent().leading + 10)
        .trailing(Anchor::parent().trailing - 10)
        .bottom(Anchor::parent().bottom - 10);
    // The width comes from the body's 10 + 80 + 10, which is wider than the badge's 10 + 50; the
    // height chains down through 10, the badge's 20, 5, the body's 30 and 10.
    EXPECT_EQ(container.sizeHint(), QSize(10 + 80 + 10, 10 + 20 + 5 + 30 + 10));
}

TEST(AnchorLayout, AnimatesAChangeOfAnchorsFromWhereTheViewsAre)
{
    Screen screen;
    auto *toast = new HintedView(QSize(100, 60));
    screen.layout->pin(toast).leading(Anchor::parent().leading).top(Anchor::parent().bottom);
    screen.view.show();
    ASSERT_EQ(toast->y(), 852);

    // The new pin puts the bottom at 852 − 100 = 752, so the target y is 752 − 60 = 692.
    screen.layout->pin(toast).leading(Anchor::parent().leading).bottom(Anchor::parent().bottom - 100);
    bool completed = false;
    AnimationClock clock;
    // The animation lasts 0.3 seconds on a linear curve, and the clock advances in milliseconds,
    // so 150 is half way and 300 is the end.
    screen.layout->animateChanges({0.3, 0.0, TimingCurve::linear()},
                                  [&](bool finished) { completed = finished; });
    EXPECT_EQ(toast->y(), 852) << "starts where it is";
    clock.advance(150);
    EXPECT_GT(toast->y(), 692) << "passes between";
    EXPECT_LT(toast->y(), 852) << "passes between";
    EXPECT_FALSE(completed);
    clock.advance(150);
    EXPECT_TRUE(completed);
    EXPECT_EQ(toast->y(), 692);

    // Under InstantAnimations the same call finishes at once: the view jumps back to y 852 and the
    // completion reports it finished.
    InstantAnimations instant;
    screen.layout->pin(toast).leading(Anchor::parent().leading).top(Anchor::parent().bottom);
    completed = false;
    screen.layout->animateChanges({0.3, 0.0, TimingCurve::linear()},
                                  [&](bool finished) { completed = finished; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(toast->y(), 852);
}
