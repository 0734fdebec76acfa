#include "Scenes/Discover/DiscoverViewController.h"

#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Views/ToastLayer.h"
#include "InkColumns.h"
#include "InstantAnimations.h"
#include "Localization/Localization.h"
#include "Persistence/AppSettings.h"
#include "Platform/Foundation/Haptics.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Records/Style.h"
#include "Scenes/Discover/DiscoverSampleArtModels.h"
#include "Scenes/Discover/DiscoverViewControllerCell.h"
#include "Scenes/DiscoverResult/DiscoverResultViewController.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"
#include "Scenes/Settings/ProfileViewController.h"
#include "fakes/RecordingAnalyticsService.h"
#include "fakes/RecordingHaptics.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Words that never move a card: the examples keep their fixed order.
RandomWords noSwaps()
{
    return [] { return quint32(0); };
}

QList<QUuid> idsOf(const QList<StoredArtModel> &models)
{
    QList<QUuid> ids;
    for (const StoredArtModel &model : models) {
        ids << std::get<TextToImageUserArtModel>(model).id;
    }
    return ids;
}

QList<QUuid> exampleIds()
{
    QList<QUuid> ids;
    for (const TextToImageUserArtModel &example : discoverSampleArtModels()) {
        ids << example.id;
    }
    return ids;
}

// The gallery at the root of its tab's stack, in a phone window.
class DiscoverGallery : public testing::Test
{
protected:
    void SetUp() override
    {
        AppColors::registerNamedColors();
        analytics = RecordingAnalyticsService::install();
    }
    // A test's listener may refer to its own locals, and closing the window may log.
    void TearDown() override { analytics->onLogged = {}; }

    DiscoverViewController *show(RandomWords random = noSwaps())
    {
        screen = new DiscoverViewController(std::move(random));
        window.setRootViewController(new BaseNavigationController(screen));
        window.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return screen;
    }
    DiscoverViewControllerCell *card(int item) const
    {
        screen->discoverCollectionView()->scrollToItem({0, item}, ScrollPosition::top, false);
        return qobject_cast<DiscoverViewControllerCell *>(
            screen->discoverCollectionView()->cellForItem({0, item}));
    }
    static void tap(QWidget *widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    InstantAnimations instant;
    Window window;
    DiscoverViewController *screen = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

} // namespace

TEST_F(DiscoverGallery, ShowsTheExamplesInTheOrderItsGeneratorDrawsOnceAtLoading)
{
    show();
    ASSERT_NE(screen->viewModel(), nullptr);
    EXPECT_EQ(idsOf(screen->viewModel()->models), exampleIds());
    EXPECT_EQ(screen->discoverCollectionView()->numberOfItems(0), 27);
    EXPECT_TRUE(screen->discoverCollectionView()->isVisible());
    EXPECT_TRUE(analytics->logged.isEmpty()) << "the tab logs its opening, the gallery nothing";

    // The first word swaps the first card with the second, the rest leave the order.
    QList<quint32> words{1};
    show([&words] { return words.isEmpty() ? quint32(0) : words.takeFirst(); });
    QList<QUuid> swapped = exampleIds();
    swapped.swapItemsAt(0, 1);
    EXPECT_EQ(idsOf(screen->viewModel()->models), swapped);

    // Two loads with the system's generator: each order holds every example once.
    for (int load = 0; load < 2; ++load) {
        show(systemRandomWords());
        QList<QUuid> shuffled = idsOf(screen->viewModel()->models);
        QList<QUuid> all = exampleIds();
        std::sort(shuffled.begin(), shuffled.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(shuffled, all);
    }
}

TEST_F(DiscoverGallery, BarShowsTheTitleAndOpensTheSettings)
{
    show();
    ASSERT_TRUE(screen->leftBarButtonItems().has_value());
    ASSERT_EQ(screen->leftBarButtonItems()->size(), 1);
    ASSERT_TRUE(screen->rightBarButtonItems().has_value());
    ASSERT_EQ(screen->rightBarButtonItems()->size(), 1);

    screen->settingsDidTap();
    auto *settings = qobject_cast<BaseNavigationController *>(screen->presentedViewController());
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->modalPresentationStyle(), PresentationStyle::fullScreen);
    EXPECT_NE(qobject_cast<ProfileViewController *>(settings->topViewController()), nullptr);
    EXPECT_EQ(analytics->events(), QList<Event>{Event::settingsPageOpened});
}

// On a 390-point-wide gallery each card has 547.5 points: 26 above it and 521.5 for the
// card, whose picture is 342 by 427.5 and ends 451.5 below the card's top.
TEST_F(DiscoverGallery, CardsTakeTheirRoomFromTheGallerysWidth)
{
    std::unique_ptr<CollectionViewGridLayout> layout(DiscoverViewController::layoutSection());
    layout->prepare({27}, QSizeF(390, 800));
    EXPECT_EQ(layout->frameForItem({0, 0}), QRectF(0, 26, 390, 521.5));
    EXPECT_EQ(layout->frameForItem({0, 1}), QRectF(0, 26 + 547.5, 390, 521.5));
    EXPECT_DOUBLE_EQ(layout->contentSize().height(), 27 * 547.5 + 48);

    DiscoverViewControllerCell cell;
    cell.resize(390, 522);
    cell.show();
    cell.configure(discoverSampleArtModels().first().result, u"a prompt"_s, u"Anime"_s);
    cell.layout()->activate();
    const QRect picture = cell.resultImageView()->geometry();
    EXPECT_EQ(picture.topLeft(), QPoint(24, 24));
    EXPECT_EQ(picture.width(), 342);
    EXPECT_NEAR(picture.height(), 427.5, 1.0);
    EXPECT_NEAR(cell.labelStackView()->y(), 451.5 + 20, 1.0);
    EXPECT_EQ(cell.copyButton()->geometry().size(), QSize(44, 44));
    EXPECT_EQ(cell.copyButton()->geometry().right() + 1, 390 - 24);
    EXPECT_EQ(cell.labelStackView()->geometry().right() + 1, 390 - 24 - 44 - 24);
    EXPECT_NEAR(cell.copyButton()->geometry().center().y(), cell.labelStackView()->geometry().center().y(),
                1.0);
}

// A card's prompt and style lines start at its left in either direction of the interface,
// an English prompt and an Arabic style name alike; in Arabic only the card's order of
// labels and copy button is mirrored.
TEST_F(DiscoverGallery, CardLabelsStayOnTheLeftInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        DiscoverViewControllerCell cell;
        cell.setLayoutDirection(direction);
        cell.resize(390, 522);
        cell.configure(discoverSampleArtModels().first().result, u"a prompt"_s,
                       u"\u0623\u0646\u0645\u064A"_s);
        cell.show();
        cell.layout()->activate();
        cell.labelStackView()->layout()->activate();
        for (TruncatingLabel *label : {cell.promptLabel(), cell.styleLabel()}) {
            SCOPED_TRACE(label->objectName().toStdString());
            // The columns the text inks, drawn without a background.
            QImage drawn(label->size(), QImage::Format_ARGB32_Premultiplied);
            drawn.fill(Qt::transparent);
            label->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
            const auto [left, right] = inkColumns(drawn);
            EXPECT_LE(left, 2);
            EXPECT_LT(right, drawn.width() / 2);
        }
    }
}

TEST_F(DiscoverGallery, CardsShowTheirPromptTheirOwnStyleAndTheirPicture)
{
    show();
    const QList<TextToImageUserArtModel> examples = discoverSampleArtModels();
    const struct
    {
        int item;
        Style style;
    } cases[] = {{0, Style::anime}, {5, Style::neonPunk}, {20, Style::noStyle}, {26, Style::digitalArt}};
    for (const auto &c : cases) {
        DiscoverViewControllerCell *shown = card(c.item);
        ASSERT_NE(shown, nullptr) << c.item;
        EXPECT_EQ(shown->promptLabel()->text(), examples.at(c.item).request.textPrompts.first().text);
        EXPECT_EQ(shown->styleLabel()->text(), c.style.categoryInput().name) << c.item;
        ASSERT_TRUE(QTest::qWaitFor([shown] { return !shown->resultImageView()->image().isNull(); }))
            << c.item;
        const QImage picture = shown->resultImageView()->image();
        EXPECT_GE(picture.deviceIndependentSize().width(), shown->resultImageView()->width() - 1) << c.item;
        EXPECT_GE(picture.deviceIndependentSize().height(), shown->resultImageView()->height() - 1) << c.item;
    }
}

TEST_F(DiscoverGallery, TappingACardPresentsItsPageThenLogsItsId)
{
    show();
    bool presentedWhenLogged = false;
    analytics->onLogged = [this, &presentedWhenLogged](const RecordingAnalyticsService::LoggedEvent &) {
        presentedWhenLogged = screen->presentedViewController() != nullptr;
    };
    tap(card(3));
    auto *page = qobject_cast<NavigationController *>(screen->presentedViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->modalPresentationStyle(), PresentationStyle::fullScreen);
    EXPECT_NE(
        dynamic_cast<DiscoverResultViewController<TextToImageUserArtModel> *>(page->topViewController()),
        nullptr);
    ASSERT_EQ(analytics->events(), QList<Event>{Event::discoverArtClicked});
    EXPECT_TRUE(presentedWhenLogged);
    EXPECT_EQ(analytics->logged.first().parameters,
              (AnalyticsParameters{{u"Id"_s, discoverSampleArtModels().at(3).id}}));
}

TEST_F(DiscoverGallery, CopyPutsTheWholePromptOnTheClipboardWithoutFeedback)
{
    AppSettings::shared().setEnableHaptics(true);
    auto recording = std::make_unique<RecordingHaptics>();
    RecordingHaptics *haptics = recording.get();
    Haptics::setShared(std::move(recording));
    show();
    // The longest prompt, far longer than its line shows.
    DiscoverViewControllerCell *longest = card(15);
    ASSERT_NE(longest, nullptr);
    const QString prompt = discoverSampleArtModels().at(15).request.textPrompts.first().text;
    ASSERT_NE(longest->promptLabel()->shownText(), prompt);

    tap(longest->copyButton());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), prompt);
    EXPECT_NE(screen->view()->findChild<ToastLayer *>(), nullptr) << "the copy shows its toast";
    EXPECT_EQ(analytics->events(), QList<Event>{Event::promptCopyClicked});
    EXPECT_EQ(analytics->logged.first().parameters, (AnalyticsParameters{{u"Source"_s, u"Discover Page"_s}}));
    EXPECT_TRUE(haptics->played.isEmpty());

    // A card that is not in the gallery's view (one that has left it) still copies, but
    // there is no card to log.
    DiscoverViewControllerCell gone;
    gone.delegate = screen;
    gone.configure(discoverSampleArtModels().at(7).result, u"a prompt of a card gone"_s, QString());
    gone.copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"a prompt of a card gone"_s);
    EXPECT_EQ(analytics->events(), QList<Event>{Event::promptCopyClicked});
}

// A card coming into view shows its picture at once: its picture was loaded while the card
// was still a screen's length away.
TEST_F(DiscoverGallery, ACardComingIntoViewShowsItsPictureAtOnce)
{
    // A phone as wide as no other test shows the gallery: none of its pictures is kept from
    // before.
    DeviceProfile narrow = DeviceProfile::phone();
    narrow.size.setWidth(401);
    Window own(narrow);
    screen = new DiscoverViewController(noSwaps());
    own.setRootViewController(new BaseNavigationController(screen));
    own.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    CollectionView *gallery = screen->discoverCollectionView();
    // A card far down (further than the gallery lays out cards while it is first laid out)
    // comes within a screen's length of the view.
    const IndexPath next{0, 15};
    ASSERT_GT(gallery->frameForItem(next).top(), 8 * gallery->height());
    gallery->setContentOffset({0, gallery->frameForItem(next).top() - gallery->height() - 100});
    ASSERT_EQ(gallery->cellForItem(next), nullptr);
    waitForWorkers();
    QCoreApplication::processEvents();

    gallery->setContentOffset({0, gallery->frameForItem(next).top()});
    const auto *card = qobject_cast<DiscoverViewControllerCell *>(gallery->cellForItem(next));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->resultImageView()->image().isNull());
}

// A card shows the picture of the size it has, whichever of its loads comes in last: a
// card configured before it learnt its width asked for a picture of another size first.
TEST(DiscoverCard, ShowsThePictureOfItsOwnSizeWhicheverLoadComesLast)
{
    const StoredResponseModel result = discoverSampleArtModels().at(3).result;
    QObject context;
    // Its own size is kept already: it comes at once, and the other one later.
    DiscoverViewControllerCell::preloadPicture(result, 377, 1.0, &context);
    waitForWorkers();
    QCoreApplication::processEvents();

    DiscoverViewControllerCell card;
    card.resize(640, 800);
    card.configure(result, u"prompt"_s, u"style"_s);
    card.resize(377, 800);
    card.show();
    const QImage own = card.resultImageView()->image();
    ASSERT_FALSE(own.isNull());
    waitForWorkers();
    QCoreApplication::processEvents();
    EXPECT_EQ(card.resultImageView()->image().size(), own.size());
    // Covering the card's picture box, 329 by 411 points, in one direction exactly.
    EXPECT_EQ(std::min(own.width() - 329, own.height() - 411), 0) << testing::PrintToString(own.size());
}
