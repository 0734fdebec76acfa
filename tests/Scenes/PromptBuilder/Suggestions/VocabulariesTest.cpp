/*
 * Checks the eight built-in suggestion vocabularies of the prompt builder. It covers their keys,
 * localized titles, layout style and suggestion counts, and how their suggestions split across
 * categories. It also checks the exact prompt fragments of some entries, that each suggestion's
 * picture exists in the image assets, that only the vocabulary title follows the interface
 * language, and that a clone can be changed without affecting its source. One helper builds the
 * vocabularies in a fixed order that the per-index expectation tables rely on. Another collects
 * suggestion titles, optionally keeping only those in one category.
 */
#include "Localization/Localization.h"
#include "Platform/Foundation/PreferredLanguages.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "PrintTo.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/ArchitecturalStyles.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/CameraAdjustments.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/CameraAngles.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/ConstructionMaterial.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/DescriptiveTerms.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/PaintedBy.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/ReadyToUse.h"
#include "Scenes/PromptBuilder/Suggestions/Vocabularies/VariousCameraTypes.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Category = PromptSuggestionCategory;

// The eight vocabularies in the builder's order of sections.
std::vector<std::unique_ptr<PromptSuggestionListProtocol>> vocabularies()
{
    // Built in the same order as the expected tables below, which are read by index.
    std::vector<std::unique_ptr<PromptSuggestionListProtocol>> all;
    all.push_back(std::make_unique<ReadyToUse>());
    all.push_back(std::make_unique<CameraAngles>());
    all.push_back(std::make_unique<CameraAdjustments>());
    all.push_back(std::make_unique<VariousCameraTypes>());
    all.push_back(std::make_unique<DescriptiveTerms>());
    all.push_back(std::make_unique<PaintedBy>());
    all.push_back(std::make_unique<ArchitecturalStyles>());
    all.push_back(std::make_unique<ConstructionMaterial>());
    return all;
}

QStringList titlesIn(const PromptSuggestionListProtocol &vocabulary, std::optional<Category> category = {})
{
    QStringList titles;
    for (const PromptSuggestion &suggestion : vocabulary.promptGroup().promptSuggestions) {
        // With no category, every title is kept.
        if (!category || suggestion.belongsTo(*category)) {
            titles.append(suggestion.title);
        }
    }
    return titles;
}

} // namespace

TEST(Vocabularies, HoldTheirSuggestionsUnderTheirKeysAndStyles)
{
    const struct
    {
        QString key;
        bool wide;
        int count;
    } expected[] = {
        {u"readyToUse"_s, true, 22},           {u"cameraAngles"_s, false, 8},
        {u"cameraAdjustments"_s, false, 6},    {u"variousCameraTypes"_s, false, 10},
        {u"descriptiveTerms"_s, false, 14},    {u"paintedBy"_s, false, 24},
        {u"architecturalStyles"_s, false, 16}, {u"constructionMaterial"_s, false, 6},
    };
    const auto all = vocabularies();
    // The index lines up with vocabularies(); the expected table holds the same eight entries.
    for (std::size_t index = 0; index < all.size(); ++index) {
        const PromptSuggestionListProtocol &vocabulary = *all.at(index);
        SCOPED_TRACE(expected[index].key.toStdString());
        EXPECT_EQ(vocabulary.staticName(), expected[index].key);
        // The title comes from localization under the key and must not fall back to the key
        // itself.
        EXPECT_EQ(vocabulary.title(), localizedString(expected[index].key));
        EXPECT_NE(vocabulary.title(), expected[index].key);
        // The vocabulary itself lists no categories; each of its suggestions carries exactly one.
        EXPECT_TRUE(vocabulary.categories().isEmpty());
        EXPECT_TRUE(vocabulary.ui() == (expected[index].wide ? PromptUIStyle::wide : PromptUIStyle::square));
        EXPECT_EQ(vocabulary.promptGroup().promptSuggestions.size(), expected[index].count);
        for (const PromptSuggestion &suggestion : vocabulary.promptGroup().promptSuggestions) {
            EXPECT_EQ(suggestion.categories.size(), 1) << suggestion.title.toStdString();
            EXPECT_FALSE(suggestion.prompts.isEmpty()) << suggestion.title.toStdString();
            // Square vocabularies hold exactly one prompt per suggestion, while the wide recipes
            // may hold many.
            if (!expected[index].wide) {
                EXPECT_EQ(suggestion.prompts.size(), 1) << suggestion.title.toStdString();
            }
        }
    }
}

TEST(Vocabularies, EachCategoryLeavesItsOwnSuggestionsInEachSection)
{
    // Per category, the suggestions each vocabulary keeps, in the builder's order.
    const struct
    {
        Category category;
        QList<int> counts;
    } expected[] = {
        {Category::characters, {3, 0, 0, 0, 14, 0, 0, 0}},
        {Category::photography, {4, 8, 6, 10, 0, 0, 0, 0}},
        {Category::architecture, {6, 0, 0, 0, 0, 0, 16, 6}},
        {Category::portraits, {5, 0, 0, 0, 0, 13, 0, 0}},
        {Category::cityscapes, {4, 0, 0, 0, 0, 11, 0, 0}},
    };
    // Because each suggestion has exactly one category, each column sums to that vocabulary's
    // total. For example, ready-to-use gives 3 + 4 + 6 + 5 + 4 = 22, and painters give 13 + 11 =
    // 24.
    const auto all = vocabularies();
    for (const auto &c : expected) {
        QList<int> counts;
        for (const auto &vocabulary : all) {
            counts.append(int(titlesIn(*vocabulary, c.category).size()));
        }
        EXPECT_EQ(counts, c.counts) << c.category.rawValue().toStdString();
    }
    // Recipes are grouped by category, in the order of the categories.
    EXPECT_EQ(titlesIn(ReadyToUse(), Category::architecture),
              (QStringList{u"Luxury Home Photography"_s, u"Interior Design"_s,
                           u"Interior Design Illustration"_s, u"Landscape Plan Illustration"_s,
                           u"Exterior Elevations Illustration"_s, u"Floor Plan Illustration"_s}));
    // The city painters come first; one of them is also among the portrait painters.
    const PaintedBy painters;
    const QStringList cityscapes = titlesIn(painters, Category::cityscapes);
    const QStringList portraits = titlesIn(painters, Category::portraits);
    // The first 11 painters are exactly the cityscape painters, in their own order.
    EXPECT_EQ(titlesIn(painters).mid(0, 11), cityscapes);
    // One painter appears as two suggestions with the same title, one per category. The
    // intersection is therefore taken over titles.
    const QSet<QString> both = QSet<QString>(cityscapes.begin(), cityscapes.end()) &
                               QSet<QString>(portraits.begin(), portraits.end());
    EXPECT_EQ(both.size(), 1);
}

TEST(Vocabularies, RecipesHoldTheirFragmentsAsTheyStand)
{
    const ReadyToUse recipes;
    const QList<PromptSuggestion> &all = recipes.promptGroup().promptSuggestions;
    QList<int> counts;
    for (const PromptSuggestion &recipe : all) {
        counts.append(int(recipe.prompts.size()));
    }
    // There are 22 recipes, matching the ready-to-use total above.
    EXPECT_EQ(counts, (QList<int>{8, 9, 9, 7, 12, 6, 10, 14, 11, 6, 5, 3, 8, 9, 7, 9, 6, 9, 9, 10, 23, 18}));
    // One chip with its comma, not two.
    EXPECT_EQ(all.at(10).title, u"Landscape Plan Illustration"_s);
    EXPECT_TRUE(all.at(10).prompts.contains(u"beautiful, full-color"_s));
    const PaintedBy painters;
    for (const PromptSuggestion &painter : painters.promptGroup().promptSuggestions) {
        // Each painter's only prompt is its title prefixed with "painted by ".
        EXPECT_EQ(painter.prompts, QStringList{u"painted by "_s + painter.title});
    }
    // Index 11 is the twelfth descriptive term; index 5 is the sixth and last construction
    // material.
    EXPECT_EQ(DescriptiveTerms().promptGroup().promptSuggestions.at(11).prompts,
              QStringList{u"3D animation"_s});
    EXPECT_EQ(ConstructionMaterial().promptGroup().promptSuggestions.at(5).prompts,
              QStringList{u"made of glass"_s});
}

TEST(Vocabularies, EverySuggestionHasItsPicture)
{
    QSet<QString> pictures;
    for (const auto &vocabulary : vocabularies()) {
        for (const PromptSuggestion &suggestion : vocabulary->promptGroup().promptSuggestions) {
            // Pictures are named by their titles but for the first recipe's.
            if (suggestion.title == u"Animation Character"_s) {
                EXPECT_EQ(suggestion.imageName, u"AnimationCharacter"_s);
            } else {
                EXPECT_EQ(suggestion.imageName, suggestion.title);
            }
            // Each name must resolve in ImageAssets.
            EXPECT_TRUE(ImageAssets::contains(suggestion.imageName)) << suggestion.imageName.toStdString();
            pictures.insert(suggestion.imageName);
        }
    }
    // There are 106 suggestions (22 + 8 + 6 + 10 + 14 + 24 + 16 + 6). The painter listed under
    // both cityscapes and portraits shares a single picture name, which leaves 105.
    EXPECT_EQ(pictures.size(), 105);
    const QImage wide = ImageAssets::image(u"B&W Photography"_s);
    const QImage square = ImageAssets::image(u"Élisabeth Vigée Le Brun"_s);
    // A sample from each shape: one picture must be wider than it is tall, the other exactly
    // square.
    EXPECT_GT(wide.width(), wide.height());
    EXPECT_EQ(square.width(), square.height());
}

TEST(Vocabularies, OnlyTheVocabularyTitleFollowsTheInterfaceLanguage)
{
    // Each vocabulary is built under its own override, and the titles still differ afterwards. The
    // override is left at en-US when the test ends.
    PreferredLanguages::setOverride(QStringList{u"de-DE"_s});
    const CameraAngles german;
    PreferredLanguages::setOverride(QStringList{u"en-US"_s});
    const CameraAngles english;
    EXPECT_NE(german.title(), english.title());
    EXPECT_EQ(titlesIn(german), titlesIn(english));
    EXPECT_EQ(german.promptGroup().promptSuggestions.first().prompts,
              english.promptGroup().promptSuggestions.first().prompts);
}

TEST(Vocabularies, AHoldersCopyNarrowsWithoutTouchingTheOriginal)
{
    const CameraAngles original;
    std::unique_ptr<PromptSuggestionListProtocol> copy = original.clone();
    // Clearing the clone's suggestions through its mutable group must leave the original's eight
    // in place.
    copy->promptGroup().promptSuggestions.clear();
    EXPECT_EQ(original.promptGroup().promptSuggestions.size(), 8);
    EXPECT_EQ(copy->staticName(), original.staticName());
    // The clone keeps the concrete vocabulary type, not just the protocol.
    EXPECT_NE(dynamic_cast<CameraAngles *>(copy.get()), nullptr);
}
