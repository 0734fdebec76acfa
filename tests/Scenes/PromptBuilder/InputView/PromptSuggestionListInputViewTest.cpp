/*
 * Tests the suggestion section: a row of cards built from a vocabulary, narrowed by a category,
 * laid out in one or two lines, reporting taps to its delegate and starting from the right in
 * Arabic. Each test gets its section from show, which places it 393 points wide in a shown window
 * and runs pending layout requests. rowHeight then resizes the section to its current size hint,
 * which selecting a category can change, before any card frame is read. Tests that override the
 * preferred language set it back to en-US at their end, so the override does not carry into later
 * tests.
 */
#include "Scenes/PromptBuilder/InputView/PromptSuggestionListInputView.h"

#include "Common/Extension/AppColors.h"
#include "InstantAnimations.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Controls/LineLimitedLabel.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"
#include "PrintTo.h"
#include "Scenes/PromptBuilder/InputView/PromptSuggestionListInputViewCell.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/CameraAdjustments.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/CameraAngles.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/ReadyToUse.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/VariousCameraTypes.h"

#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Category = PromptSuggestionCategory;

// Keeps every didSelectSuggestion call in order, with the section that made it, so a test can
// check both the sender and the prompts.
struct RecordingSectionDelegate : PromptSuggestionListInputViewDelegate
{
    void didSelectSuggestion(PromptSuggestionListInputView &section, const QStringList &prompts) override
    {
        heard.append({&section, prompts});
    }
    QList<std::pair<PromptSuggestionListInputView *, QStringList>> heard;
};

// A vocabulary that leaves one suggestion without a picture.
class Pictureless final : public PromptSuggestionVocabulary<Pictureless>
{
public:
    // Lists a single suggestion under the cameraAngles identifier and square style, tagged
    // portraits only; the test using it expects no image to load for that card.
    Pictureless()
        : PromptSuggestionVocabulary(
              u"cameraAngles"_s, PromptUIStyle::square,
              {{u"No Such Picture"_s, u"No Such Picture"_s, {u"nothing"_s}, {Category::portraits}}})
    {}
};

// A section as wide as a phone page, in a shown window.
class SectionTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Fonts::load(); }
    void SetUp() override { AppColors::registerNamedColors(); }

    // Every section gets Category::characters here, yet unfiltered cases still list all their
    // cards (ReadyToUse shows 22), so the constructor's category alone does not narrow the row;
    // narrowing comes from select.
    PromptSuggestionListInputView *show(const PromptSuggestionListProtocol &vocabulary)
    {
        auto *section = new PromptSuggestionListInputView(vocabulary, Category::characters, &window);
        section->setDelegate(&delegate);
        section->setGeometry(0, 0, 393, section->sizeHint().height());
        section->show();
        window.show();
        // Runs the queued layout requests now instead of at the next event-loop pass, so geometry
        // is current when the section is returned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return section;
    }
    // Returns the collection view's height after refitting: 132 for one line of cards, 280 for
    // two.
    static int rowHeight(PromptSuggestionListInputView *section)
    {
        section->resize(393, section->sizeHint().height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return section->promptGroupsCollectionView()->height();
    }
    static QWidget *card(PromptSuggestionListInputView *section, int item)
    {
        return section->promptGroupsCollectionView()->cellForItem({0, item});
    }

    InstantAnimations instant;
    Window window;
    RecordingSectionDelegate delegate;
};

} // namespace

// Fewer than seven cards stand in one line; more, or wide cards whatever their number,
// fill two.
TEST_F(SectionTest, RowIsOneOrTwoCardsHigh)
{
    // Each case gives a vocabulary factory, an optional category to select, the expected row
    // height and the card count; 280 is two 132-point lines plus 16.
    const struct
    {
        const char *what;
        std::function<std::unique_ptr<PromptSuggestionListProtocol>()> vocabulary;
        std::optional<Category> category;
        int height;
        int cards;
    } cases[] = {
        {"ready-to-use, unfiltered", [] { return std::make_unique<ReadyToUse>(); }, std::nullopt, 280, 22},
        {"six square cards", [] { return std::make_unique<CameraAdjustments>(); }, std::nullopt, 132, 6},
        {"six, photography", [] { return std::make_unique<CameraAdjustments>(); }, Category::photography, 132,
         6},
        {"eight, photography", [] { return std::make_unique<CameraAngles>(); }, Category::photography, 280,
         8},
        {"ten, photography", [] { return std::make_unique<VariousCameraTypes>(); }, Category::photography,
         280, 10},
        {"four wide cards still fill two lines", [] { return std::make_unique<ReadyToUse>(); },
         Category::photography, 280, 4},
        {"none left", [] { return std::make_unique<CameraAngles>(); }, Category::characters, 132, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PromptSuggestionListInputView *section = show(*c.vocabulary());
        if (c.category) {
            // select returns true exactly when the category leaves at least one card, so the empty
            // "none left" case expects false.
            EXPECT_EQ(section->select(*c.category), c.cards > 0);
        }
        EXPECT_EQ(rowHeight(section), c.height);
        EXPECT_EQ(section->promptGroupsCollectionView()->numberOfItems(0), c.cards);
        if (c.cards > 0) {
            // Cards fill each column from the top before the next.
            const QRect first = card(section, 0)->geometry();
            EXPECT_EQ(first.topLeft(), QPoint(0, 0));
            const QRect second = card(section, 1)->geometry();
            // In two lines the second card sits under the first and shares its left edge; in one
            // line it follows 10 points after, so with 100-wide square cards first.right() is 99
            // and the second starts at 110.
            EXPECT_EQ(second.left(), c.height == 280 ? first.left() : first.right() + 1 + 10);
        }
        delete section;
    }
}

TEST_F(SectionTest, CardsHaveTheirStylesSizes)
{
    PromptSuggestionListInputView *wide = show(ReadyToUse());
    // Wide cards: 132 × 16 / 9 is about 234.67, less 32 gives about 202.67, compared as a real
    // number.
    EXPECT_NEAR(wide->cardSize().width(), 132.0 * 16 / 9 - 32, 1e-9);
    EXPECT_EQ(wide->cardSize().height(), 132);
    PromptSuggestionListInputView *square = show(CameraAngles());
    rowHeight(square);
    auto *cell = qobject_cast<PromptSuggestionListInputViewCell *>(card(square, 0));
    ASSERT_NE(cell, nullptr);
    // A square card is 100 wide and 132 high, with its picture filling the top 100 × 100.
    EXPECT_EQ(cell->size(), QSize(100, 132));
    EXPECT_EQ(cell->suggestionImageView()->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(cell->titleLabel()->text(), u"Extreme Close Up"_s);
    EXPECT_EQ(square->titleLabel()->text(), CameraAngles().title());
    // The picture comes in from a worker.
    workerPool()->waitForDone();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cell->suggestionImageView()->image().isNull(); }));
}

TEST_F(SectionTest, ACardWithoutItsPictureShowsItsTitleOverAnEmptyPicture)
{
    PromptSuggestionListInputView *section = show(Pictureless());
    rowHeight(section);
    auto *cell = qobject_cast<PromptSuggestionListInputViewCell *>(card(section, 0));
    ASSERT_NE(cell, nullptr);
    // Letting the worker finish and then delivering its posted events means a null image here is
    // the final state, not one still loading.
    workerPool()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_TRUE(cell->suggestionImageView()->image().isNull());
    EXPECT_EQ(cell->titleLabel()->text(), u"No Such Picture"_s);
}

// A tap reports the suggestion of the narrowed row, not of the whole vocabulary; a
// category without suggestions empties the row and the next brings them back in order.
TEST_F(SectionTest, ATapReportsTheSuggestionOfTheNarrowedRow)
{
    PromptSuggestionListInputView *section = show(ReadyToUse());
    // The third architecture card is entry 9 of the whole vocabulary, so a report of entry 2 would
    // show the tap read the unnarrowed list.
    ASSERT_TRUE(section->select(Category::architecture));
    rowHeight(section);
    QWidget *third = card(section, 2);
    ASSERT_NE(third, nullptr);
    QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().center());
    ASSERT_EQ(delegate.heard.size(), 1);
    EXPECT_EQ(delegate.heard.first().first, section);
    EXPECT_EQ(delegate.heard.first().second,
              ReadyToUse().promptGroup().promptSuggestions.at(9).prompts); // the third architecture recipe
    EXPECT_FALSE(section->promptGroupsCollectionView()->indexPathForSelectedItem().has_value());

    // A second section joins the same window; the first stays in place and shares the delegate.
    PromptSuggestionListInputView *angles = show(CameraAngles());
    EXPECT_FALSE(angles->select(Category::characters));
    EXPECT_EQ(angles->promptGroupsCollectionView()->numberOfItems(0), 0);
    EXPECT_TRUE(angles->select(Category::photography));
    QStringList titles;
    for (const PromptSuggestion &suggestion : angles->filteredListModel().promptGroup().promptSuggestions) {
        titles << suggestion.title;
    }
    QStringList all;
    for (const PromptSuggestion &suggestion : angles->suggestionListModel().promptGroup().promptSuggestions) {
        all << suggestion.title;
    }
    // Photography keeps all eight CameraAngles suggestions in the vocabulary's own order, even
    // after the empty characters selection.
    EXPECT_EQ(titles, all);
    EXPECT_EQ(angles->suggestionListModel().promptGroup().promptSuggestions.size(), 8);
}

TEST_F(SectionTest, RowStartsAtTheRightInArabic)
{
    // The override comes before show, so the section is built under Arabic.
    PreferredLanguages::setOverride(QStringList{u"ar-AR"_s});
    PromptSuggestionListInputView *section = show(CameraAngles());
    rowHeight(section);
    QCoreApplication::processEvents();
    QWidget *first = card(section, 0);
    ASSERT_NE(first, nullptr);
    // The card's own geometry is relative to its parent inside the collection view, so its origin
    // is mapped into the section's coordinates.
    const QRect frame(first->mapTo(section, QPoint(0, 0)), first->size());
    // The first card's right edge lands 24 points from the section's right edge, mirroring the
    // 24-point leading inset used in English.
    EXPECT_EQ(frame.right() + 1, section->width() - 24);
    PreferredLanguages::setOverride(QStringList{u"en-US"_s});
}

// A row scrolled sideways stays scrolled as far from its start when another category
// narrows it: only the user scrolls it.
TEST_F(SectionTest, ANewCategoryLeavesTheRowWhereItWasScrolled)
{
    for (const QString &language : {u"en-US"_s, u"ar-AR"_s}) {
        SCOPED_TRACE(language.toStdString());
        PreferredLanguages::setOverride(QStringList{language});
        const bool arabic = language.startsWith(u"ar"_s);
        PromptSuggestionListInputView *section = show(ReadyToUse());
        ASSERT_TRUE(section->select(Category::photography));
        rowHeight(section);
        CollectionView *row = section->promptGroupsCollectionView();
        // 30 points into the row, from its leading end.
        row->setContentOffset(arabic ? row->maximumContentOffset() - QPointF(30, 0)
                                     : row->minimumContentOffset() + QPointF(30, 0));

        ASSERT_TRUE(section->select(Category::architecture));
        rowHeight(section);
        QCoreApplication::processEvents();
        QWidget *first = card(section, 0);
        ASSERT_NE(first, nullptr);
        const QRect frame(first->mapTo(section, QPoint(0, 0)), first->size());
        // Worked: in Arabic the first card's right edge, normally at width − 24, sits 30 further
        // right at width + 6; in English its left edge, normally at 24, sits at −6.
        if (arabic) {
            EXPECT_EQ(frame.right() + 1, section->width() - 24 + 30);
        } else {
            EXPECT_EQ(frame.left(), 24 - 30);
        }
        delete section;
    }
    PreferredLanguages::setOverride(QStringList{u"en-US"_s});
}
