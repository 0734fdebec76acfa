/*
 * Tests EmptyStateView's layout, its icon, its button action and the collection illustration's
 * clearance. Child views are found by object name: emptyStateIcon, emptyStateTitle and
 * emptyStateButton. The model helper builds a view model from an icon name and an optional action,
 * with a fixed message and the button title Create.
 */
#include "Common/Views/EmptyStateView.h"

#include "Common/Extension/AppColors.h"
#include "InstantAnimations.h"
#include "Persistence/AppSettings.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "PrintTo.h"
#include "fakes/RecordingHaptics.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class EmptyStateViewTest : public testing::Test
{
protected:
    void SetUp() override { AppColors::registerNamedColors(); }

    // The action may be left empty for tests that never tap.
    static EmptyStateViewModel model(const QString &iconName, std::function<void()> action = {})
    {
        return {iconName, QStringLiteral("No presets yet. Save a prompt in the Prompt Builder to reuse it."),
                QStringLiteral("Create"), std::move(action)};
    }

    InstantAnimations instant;
};

} // namespace

TEST_F(EmptyStateViewTest, PlacesIconButtonAndTitleAroundTheCentreOfItsSquare)
{
    // The icon is inset 24 all round; the button is 100 by 36, centred across, its middle 24 below
    // the centre: on 392 the centre 196 puts it at 146, 202. Right to left places everything the
    // same way.
    const struct
    {
        const char *what;
        int side;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"a phone-wide square", 392, Qt::LeftToRight},
        {"a tablet-wide square", 820, Qt::LeftToRight},
        {"right to left", 392, Qt::RightToLeft},
    };
    for (const auto &c : cases) {
        EmptyStateView view(model(QStringLiteral("copyText")));
        view.setLayoutDirection(c.direction);
        view.resize(c.side, c.side);
        view.show();
        const auto *icon = view.findChild<ImageView *>(QStringLiteral("emptyStateIcon"));
        const auto *title = view.findChild<InsettedLabel *>(QStringLiteral("emptyStateTitle"));
        const auto *button = view.findChild<Button *>(QStringLiteral("emptyStateButton"));
        const int centre = c.side / 2;

        EXPECT_EQ(icon->geometry(), QRect(24, 24, c.side - 48, c.side - 48)) << c.what;
        EXPECT_EQ(button->geometry(), QRect(centre - 50, centre + 24 - 18, 100, 36)) << c.what;
        // The title label is 64 wider than the view and starts 32 left of it, yet its text runs
        // from 32 to side − 33, so the label insets its text 64 on each side.
        EXPECT_EQ(title->x(), -32) << c.what;
        EXPECT_EQ(title->width(), c.side + 64) << c.what;
        // The title's bottom sits 24 above the button, so a taller title grows upward.
        EXPECT_EQ(title->y() + title->height(), button->y() - 24) << c.what;
        EXPECT_GT(title->height(), 0) << c.what;
        // Its text stays within the view, 32 points from each edge.
        EXPECT_EQ(title->contentsRect().translated(title->pos()).left(), 32) << c.what;
        EXPECT_EQ(title->contentsRect().translated(title->pos()).right(), c.side - 32 - 1) << c.what;
    }
}

TEST_F(EmptyStateViewTest, TheIconIsDrawnAtItsSizeAndAnEmptyNameShowsNone)
{
    EmptyStateView withIcon(model(QStringLiteral("copyText")));
    withIcon.resize(300, 300);
    withIcon.show();
    EmptyStateView withoutIcon(model(QString()));
    withoutIcon.resize(300, 300);
    withoutIcon.show();

    const QImage shown = withIcon.findChild<ImageView *>(QStringLiteral("emptyStateIcon"))->image();
    // At 300 wide the icon is 300 − 48 = 252 square, and the image has that size in
    // device-independent pixels.
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(252, 252));
    // An empty icon name yields a null image.
    EXPECT_TRUE(withoutIcon.findChild<ImageView *>(QStringLiteral("emptyStateIcon"))->image().isNull());
}

TEST_F(EmptyStateViewTest, TheButtonRunsTheActionWithoutFeedback)
{
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    // The shared Haptics takes ownership of the recorder; the raw pointer stays for reading what
    // was played.
    Haptics::setShared(std::move(recording));
    // Haptics are enabled, so their absence after the tap comes from the button, not the setting.
    AppSettings::shared().setEnableHaptics(true);
    int runs = 0;
    EmptyStateView view(model(QString(), [&] { ++runs; }));
    view.resize(392, 392);
    view.show();
    auto *button = view.findChild<Button *>(QStringLiteral("emptyStateButton"));

    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(haptics->played.isEmpty());
    EXPECT_EQ(button->title(), QStringLiteral("Create"));
}

// The collection's illustration fills the whole view behind the message and the button:
// its lines keep clear of both, on a phone and on a tablet, however many lines the
// message takes.
TEST_F(EmptyStateViewTest, TheCollectionIllustrationLeavesTheMessageAndTheButtonClear)
{
    // The second message is longer, so the title takes more lines and reaches further up the
    // illustration.
    const QString messages[] = {
        QStringLiteral("Nothing here yet. Your creations will show up here."),
        QStringLiteral("Noch nichts hier. Deine Werke erscheinen an dieser Stelle, sobald du das erste "
                       "Bild erstellt hast."),
    };
    for (const int side : {393, 820}) {
        for (const QString &message : messages) {
            SCOPED_TRACE(side);
            EmptyStateView view({QStringLiteral("myCollectionEmpty"), message, QStringLiteral("Create"), {}});
            view.resize(side, side);
            view.show();
            const auto *icon = view.findChild<ImageView *>(QStringLiteral("emptyStateIcon"));
            const auto *title = view.findChild<InsettedLabel *>(QStringLiteral("emptyStateTitle"));
            const auto *button = view.findChild<Button *>(QStringLiteral("emptyStateButton"));
            // The image is the illustration as drawn, at the screen's device pixel ratio.
            const QImage drawn = icon->image();
            ASSERT_FALSE(drawn.isNull());
            const qreal scale = drawn.devicePixelRatio();
            const QRect text = title->contentsRect().translated(title->pos());
            for (const QRect &kept : {text, button->geometry()}) {
                // Each kept rect is moved into the icon's coordinates by subtracting the icon's
                // position, then scaled by the pixel ratio into image pixels: with the icon at 24
                // and a ratio of 2, a rect at x 100 starts at pixel 152.
                const QRect inIcon(((kept.topLeft() - icon->pos()).toPointF() * scale).toPoint(),
                                   (QSizeF(kept.size()) * scale).toSize());
                int drawnPixels = 0;
                for (int y = inIcon.top(); y <= inIcon.bottom(); ++y) {
                    for (int x = inIcon.left(); x <= inIcon.right(); ++x) {
                        // valid() skips any part of the rect outside the image; only pixels with
                        // some alpha count as drawn.
                        drawnPixels += drawn.valid(x, y) && qAlpha(drawn.pixel(x, y)) > 0;
                    }
                }
                EXPECT_EQ(drawnPixels, 0)
                    << "lines behind " << qPrintable(message.left(20)) << " in " << kept.x() << ","
                    << kept.y() << " " << kept.width() << "x" << kept.height();
            }
        }
    }
}
