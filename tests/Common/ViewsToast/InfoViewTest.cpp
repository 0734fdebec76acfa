/*
 * Tests InfoView, the card a toast shows, against the app's models and CustomInfo. It checks the
 * two confirmations' models, where the card puts its parts for each mix of contents, the
 * right-to-left mirror, the colour a tint draws in, and the close button's call to a weakly held
 * delegate. Each test builds its card with `card()`, at the toast's width and the height that
 * width needs, and finds the icon, title, description and close button by object name with
 * `part()`.
 */
#include "Common/Views/InfoView.h"

#include "ClosingDelegate.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/PromptCopyTextInfo.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "CustomInfo.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Persistence/AppSettings.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "PrintTo.h"
#include "fakes/RecordingHaptics.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The card as the toast shows it on a phone: 24 points in from each side.
constexpr int cardWidth = 393 - 2 * 24;

class InfoViewTest : public testing::Test
{
protected:
    // Runs before every test, so the named colours are registered before any model or card reads
    // AppColors.
    void SetUp() override { AppColors::registerNamedColors(); }

    // A card at the width the toast gives it and the height that width needs.
    static std::unique_ptr<InfoView> card(const InfoViewModelProtocol &model,
                                          InfoViewDelegate *delegate = nullptr,
                                          Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        // The delegate may be null; the close-button test builds one card with a delegate and one
        // without.
        auto view = std::make_unique<InfoView>(delegate, model);
        view->setLayoutDirection(direction);
        // cardWidth is 393 - 48 = 345, so each card is 345 wide and as high as heightForWidth(345)
        // says its contents need.
        view->resize(cardWidth, view->heightForWidth(cardWidth));
        // Shown, so the parts have been placed when their geometry is read and the close button
        // can take the clicks the last test sends.
        view->show();
        return view;
    }

    // findChild gives null when no child of type T has that name, and every caller dereferences
    // the result, so each name used must match a part of InfoView.
    template <typename T>
    static T *part(const InfoView &view, const char *name)
    {
        return view.findChild<T *>(QLatin1String(name));
    }

    // A member, so it is constructed before SetUp and before any card is built, and lives until
    // the test ends.
    InstantAnimations instant;
};

} // namespace

TEST_F(InfoViewTest, TheAppsConfirmationsShowTheirIconAndTitleInTheTextColour)
{
    PreferredLanguages::setOverride(QStringList{QStringLiteral("de-DE")});
    const struct
    {
        const char *what;
        InfoViewModelProtocol model;
        QString imageName;
        QString titleKey;
    } cases[] = {
        {"prompt copied", PromptCopyTextInfo(), QStringLiteral("copyText"), QStringLiteral("prompt.copied")},
        {"saved to the gallery", SaveSuccessTextInfo(), QStringLiteral("boldTick"),
         QStringLiteral("image.savedToGallery")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.model.imageName, c.imageName) << c.what;
        // The tint must be set, as an optional holding the primary text colour, not left empty.
        EXPECT_EQ(c.model.imageTintColor, std::optional<QColor>(AppColors::primaryTextColor())) << c.what;
        EXPECT_EQ(c.model.title, localizedString(c.titleKey)) << c.what;
        // Only meaningful because the language is German; in English both strings would be equal.
        EXPECT_NE(c.model.title, englishFallbackString(c.titleKey))
            << c.what << ": in the interface language";
        EXPECT_TRUE(c.model.description.isEmpty()) << c.what;
        EXPECT_FALSE(c.model.hasCloseButton()) << c.what;
    }
}

// The height is 12 + title + (4 + description, if any) + 12; a one-line title 20 high with no
// description would give 44. The 24 by 36 icon sits at x 16, centred: (44 - 36) / 2 = 4. The title
// starts at 16 + 24 + 16 = 56 and runs to 345 - 40 = 305 with a close button, to 345 without.
TEST_F(InfoViewTest, ContentsSetTheCardsHeightAndTheTitlesReach)
{
    const QString longTitle =
        QStringLiteral("A title long enough to wrap over more than one line of the card, "
                       "and then over a third one as well");
    const struct
    {
        const char *what;
        CustomInfo model;
        bool twoLinesOrMore; // of title
    } cases[] = {
        {"title only", CustomInfo(QStringLiteral("Prompt copied"), {}, false), false},
        {"with a description", CustomInfo(QStringLiteral("Saved"), QStringLiteral("In your photos"), false),
         false},
        {"with a close button", CustomInfo(QStringLiteral("Saved"), {}, true), false},
        {"with a long title", CustomInfo(longTitle, {}, false), true},
    };
    for (const auto &c : cases) {
        const auto view = card(c.model);
        const QRect icon = part<ImageView>(*view, "infoIcon")->geometry();
        const QRect title = part<QLabel>(*view, "infoTitle")->geometry();
        const QRect description = part<QLabel>(*view, "infoDescription")->geometry();
        const QRect close = part<Button>(*view, "infoCloseButton")->geometry();
        // Without a close button the button is still found but is expected at zero size,
        // QRect(345, 0, 0, 0).
        const int closeSide = c.model.hasCloseButton() ? 40 : 0;
        const int descriptionPart = c.model.description.isEmpty() ? 0 : 4 + description.height();
        // The height of one line in the title's font, against which the title's wrapping is
        // judged.
        const int oneLine = QFontMetrics(part<QLabel>(*view, "infoTitle")->font()).height();

        EXPECT_EQ(view->height(), 12 + title.height() + descriptionPart + 12) << c.what;
        EXPECT_EQ(icon, QRect(16, qRound((view->height() - 36) / 2.0), 24, 36)) << c.what;
        EXPECT_EQ(close, QRect(cardWidth - closeSide, 0, closeSide, closeSide)) << c.what;
        EXPECT_EQ(title.topLeft(), QPoint(16 + 24 + 16, 12)) << c.what;
        EXPECT_EQ(title.x() + title.width(), cardWidth - closeSide)
            << c.what << ": the title runs to the close button";
        EXPECT_EQ(c.twoLinesOrMore, title.height() >= 2 * oneLine)
            << c.what << ": title height " << title.height();
        // The 4-point gap appears only with a description; an empty one starts right at the
        // title's bottom.
        EXPECT_EQ(description.top(), title.y() + title.height() + (c.model.description.isEmpty() ? 0 : 4))
            << c.what;
        EXPECT_EQ(description.x(), 56) << c.what;
        // The description ends 16 in from the card's right edge (at 329) even when a close button
        // is present, unlike the title.
        EXPECT_EQ(description.x() + description.width(), cardWidth - 16) << c.what;
        if (c.model.description.isEmpty()) {
            EXPECT_EQ(description.height(), 0) << c.what << ": an empty description adds nothing";
        }
    }
}

// Mirrored, the icon's right() is 345 - 16 - 1 = 328, as QRect::right() is x + width - 1. The
// 40-wide close button moves to the top left, and the title starts just past it, at 40.
TEST_F(InfoViewTest, RightToLeftMirrorsTheCard)
{
    const auto view = card(CustomInfo(QStringLiteral("Saved"), {}, true), nullptr, Qt::RightToLeft);

    EXPECT_EQ(part<ImageView>(*view, "infoIcon")->geometry().right(), cardWidth - 16 - 1);
    EXPECT_EQ(part<Button>(*view, "infoCloseButton")->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(part<QLabel>(*view, "infoTitle")->geometry().x(), 40);
}

TEST_F(InfoViewTest, ATintDrawsTheIconAndTheCloseImageInThatColour)
{
    const struct
    {
        const char *what;
        std::optional<QColor> tint;
        QColor drawn; // the icons are drawn white
    } cases[] = {
        {"tinted", QColor(Qt::red), QColor(Qt::red)},
        {"in their own colours", std::nullopt, QColor(Qt::white)},
    };
    for (const auto &c : cases) {
        const auto view = card(CustomInfo(QStringLiteral("Saved"), {}, true, c.tint));
        for (const char *name : {"infoIcon", "infoCloseButton"}) {
            // The part alone, on nothing. Thin strokes are smoothed: every fairly
            // covered pixel must be near the colour.
            QWidget *part = view->findChild<QWidget *>(QLatin1String(name));
            // A premultiplied image filled with transparency, so only what the part itself paints
            // gets any alpha.
            QImage drawn(part->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            // Passing DrawChildren alone leaves out DrawWindowBackground, so the part's background
            // is not drawn, only its image.
            part->render(&drawn, {}, {}, QWidget::DrawChildren);
            int inColour = 0;
            int otherwise = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor pixel = drawn.pixelColor(x, y);
                    // Pixels under a quarter alpha are smoothed edges whose colour is mostly
                    // blend, so they are not counted either way.
                    if (pixel.alpha() < 64) {
                        continue;
                    }
                    // Near means each channel is within 40 of the expected colour.
                    const bool near = std::abs(pixel.red() - c.drawn.red()) < 40 &&
                                      std::abs(pixel.green() - c.drawn.green()) < 40 &&
                                      std::abs(pixel.blue() - c.drawn.blue()) < 40;
                    ++(near ? inColour : otherwise);
                }
            }
            EXPECT_GT(inColour, 0) << c.what << ": " << name;
            EXPECT_EQ(otherwise, 0) << c.what << ": " << name;
        }
    }
}

TEST_F(InfoViewTest, TheCloseButtonOnlyTellsADelegateThatStillExists)
{
    // The raw pointer is taken before the unique_ptr is moved into Haptics, so played feedback can
    // still be read.
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    Haptics::setShared(std::move(recording));
    // Haptics are switched on, so an empty `played` means closing played nothing, not that haptics
    // were off.
    AppSettings::shared().setEnableHaptics(true);
    auto delegate = std::make_unique<ClosingDelegate>();
    const auto withDelegate = card(CustomInfo(QStringLiteral("Saved"), {}, true), delegate.get());
    const auto withoutDelegate = card(CustomInfo(QStringLiteral("Saved"), {}, true));
    const auto tapClose = [](const InfoView &view) {
        auto *close = view.findChild<Button *>(QStringLiteral("infoCloseButton"));
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
    };

    tapClose(*withDelegate);
    EXPECT_EQ(delegate->taps, 1);
    EXPECT_TRUE(haptics->played.isEmpty()) << "closing plays no feedback";
    // Closing is left to the delegate: a tap only reports it.
    EXPECT_TRUE(withDelegate->isVisible()) << "the card does not close itself";

    tapClose(*withoutDelegate);
    // Tapping a card built without a delegate must go through with no delegate to call.
    EXPECT_EQ(withoutDelegate->delegate(), nullptr);

    delegate.reset();
    // Once the delegate is destroyed, the card reports none rather than keeping a pointer to it.
    EXPECT_EQ(withDelegate->delegate(), nullptr) << "held weakly";
    // The delegate is gone, so this tap must go through without calling it; the test has nothing
    // to check beyond that.
    tapClose(*withDelegate);
}
