/*
 * Pins down the bundled discover examples: their count and order, each one's style, canvas, prompt
 * length and fixed request settings, the form of their prompt text, the stability of their ids
 * across calls, and the bundled picture for each. The expected table lists the style, canvas and
 * prompt length of the examples in the order discoverSampleArtModels returns them.
 */
#include "Scenes/Discover/DiscoverSampleArtModels.h"

#include "Platform/UI/Images/ImageAssets.h"
#include "PrintTo.h"
#include "Records/Size.h"
#include "Records/Style.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Expected
{
    Style::Case style;
    Size::Case canvas;
    // Counted in UTF-16 code units, as QString::size counts.
    int promptLength;
};

// The examples in their fixed order.
const Expected expected[] = {
    {Style::anime, Size::size4_5, 264},        {Style::cinematic, Size::size4_5, 295},
    {Style::cinematic, Size::size4_5, 267},    {Style::digitalArt, Size::size4_5, 291},
    {Style::cinematic, Size::size4_5, 160},    {Style::neonPunk, Size::size4_5, 256},
    {Style::digitalArt, Size::size4_5, 386},   {Style::cinematic, Size::size4_5, 118},
    {Style::cinematic, Size::size4_5, 387},    {Style::digitalArt, Size::size4_5, 313},
    {Style::digitalArt, Size::size4_5, 365},   {Style::threeDModel, Size::size4_5, 186},
    {Style::photographic, Size::size4_5, 163}, {Style::digitalArt, Size::size4_5, 236},
    {Style::comicBook, Size::size4_5, 280},    {Style::cinematic, Size::size4_5, 965},
    {Style::digitalArt, Size::size4_5, 714},   {Style::cinematic, Size::size4_5, 164},
    {Style::comicBook, Size::size4_5, 234},    {Style::cinematic, Size::size4_5, 646},
    {Style::noStyle, Size::size9_16, 318},     {Style::photographic, Size::size4_5, 101},
    {Style::digitalArt, Size::size4_5, 98},    {Style::cinematic, Size::size9_16, 262},
    {Style::digitalArt, Size::size9_16, 94},   {Style::cinematic, Size::size9_16, 92},
    {Style::digitalArt, Size::size9_16, 394},
};

} // namespace

TEST(DiscoverSampleArtModels, TheExamplesAreAsListedInTheirOrder)
{
    const QList<TextToImageUserArtModel> examples = discoverSampleArtModels();
    // The loop bound below depends on exactly 27 entries, matching the expected table.
    ASSERT_EQ(examples.size(), 27);
    for (int index = 0; index < 27; ++index) {
        const TextToImageUserArtModel &example = examples.at(index);
        const Expected &want = expected[index];
        // Failures name the example by its 1-based number, as the discover tests call them.
        SCOPED_TRACE("example " + std::to_string(index + 1));
        const StoredTextRequestModel &request = example.request;
        ASSERT_EQ(request.textPrompts.size(), 1);
        const Prompt &prompt = request.textPrompts.first();
        EXPECT_EQ(prompt.text.size(), want.promptLength) << prompt.text.toStdString();
        EXPECT_EQ(prompt.weight, 1.0);
        // noStyle has no identifier, so example 21 must have no stylePreset.
        EXPECT_EQ(request.stylePreset, Style(want.style).identifier());
        EXPECT_EQ(request.width, Size(want.canvas).width());
        EXPECT_EQ(request.height, Size(want.canvas).height());
        EXPECT_EQ(request.samples, 1);
        EXPECT_EQ(request.steps, 50);
        // Everything the examples do not set must stay empty: seed, guidance scale, sampler, clip
        // preset, image strength and translation.
        EXPECT_FALSE(request.seed || request.cfgScale || request.sampler || request.clipGuidancePreset ||
                     request.imageStrength || request.translatedPrompt);

        ASSERT_EQ(example.result.artifacts.size(), 1);
        const StoredImageModel &picture = example.result.artifacts.first();
        // Picture names run from discoverArt1 to discoverArt27 in list order, and each example's
        // translated prompt is the prompt itself.
        EXPECT_EQ(picture.imageName, u"discoverArt%1"_s.arg(index + 1));
        EXPECT_EQ(picture.seed, 0);
        EXPECT_EQ(picture.finishReason, ImageResponseModel::FinishReason::success);
        EXPECT_EQ(example.result.translatedPrompt, prompt.text);
        EXPECT_FALSE(example.id.isNull() || picture.id.isNull());
    }
}

TEST(DiscoverSampleArtModels, PromptsArePlainTextWithExactlyTwoAccentedLetters)
{
    int withAccent = 0;
    for (const TextToImageUserArtModel &example : discoverSampleArtModels()) {
        const QString text = example.request.textPrompts.first().text;
        int nonAscii = 0;
        for (const QChar character : text) {
            // The comparison yields a bool that adds 1 for each code unit above 0x7F.
            nonAscii += character.unicode() > 0x7F;
            // Rejecting surrogates and combining marks means every letter is one precomposed code
            // unit, so an accented letter counts once.
            EXPECT_FALSE(character.isSurrogate() || character.isMark()) << text.toStdString();
        }
        EXPECT_LE(nonAscii, 1) << text.toStdString();
        withAccent += nonAscii;
        EXPECT_EQ(text, text.trimmed());
    }
    // Across all prompts there are exactly two accented letters, with at most one per prompt.
    EXPECT_EQ(withAccent, 2);
}

TEST(DiscoverSampleArtModels, EveryCallGivesTheSameExamples)
{
    const QList<TextToImageUserArtModel> first = discoverSampleArtModels();
    const QList<TextToImageUserArtModel> second = discoverSampleArtModels();
    ASSERT_EQ(first.size(), second.size());
    QSet<QUuid> ids;
    for (int index = 0; index < first.size(); ++index) {
        EXPECT_EQ(first.at(index).id, second.at(index).id);
        EXPECT_EQ(first.at(index).result.artifacts.first().id, second.at(index).result.artifacts.first().id);
        EXPECT_EQ(first.at(index).result.date, second.at(index).result.date);
        ids.insert(first.at(index).id);
    }
    // Ids are the same on each call yet all 27 differ, so they are fixed values rather than made
    // anew.
    EXPECT_EQ(ids.size(), 27);
}

TEST(DiscoverSampleArtModels, EachPictureIsBundledAtItsCanvasProportions)
{
    for (const TextToImageUserArtModel &example : discoverSampleArtModels()) {
        const QString name = example.result.artifacts.first().imageName;
        const QImage picture = ImageAssets::image(name);
        ASSERT_FALSE(picture.isNull()) << name.toStdString();
        // The picture's height-to-width ratio must match the canvas within 0.005, for example
        // 1.2857 for 4:5 at 896 by 1152.
        EXPECT_NEAR(double(picture.height()) / picture.width(),
                    double(example.request.height) / double(example.request.width), 0.005)
            << name.toStdString();
        EXPECT_GE(picture.width(), 768) << name.toStdString() << " is too small for a tablet card";
    }
}
