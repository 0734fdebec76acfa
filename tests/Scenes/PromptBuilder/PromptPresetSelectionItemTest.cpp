/*
 * Checks that converting a list of prompt presets into selection items gives one item per preset,
 * in the same order. Each item must keep its preset and use the preset's name as its title. The
 * cases cover an empty list, a name made only of spaces, and two presets that share a name and
 * prompts but were each given a fresh id.
 */
#include "Scenes/PromptBuilder/PresetPicker/PromptPresetSelectionItem.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PromptPresetSelectionItem, PresetsBecomeRowsInStoredOrderTitledByTheirNames)
{
    const PromptPreset sunset{QUuid::createUuid(), u"Sunset"_s, {u"golden hour"_s, u"beach"_s}};
    // Same name and prompts as sunset but its own freshly created id.
    const PromptPreset sunsetAgain{QUuid::createUuid(), u"Sunset"_s, {u"golden hour"_s, u"beach"_s}};
    const PromptPreset spaces{QUuid::createUuid(), u"   "_s, {u"fog"_s}};
    const struct
    {
        const char *what;
        QList<PromptPreset> presets;
    } cases[] = {
        {"no presets", {}},
        {"newest first, the same preset saved twice", {spaces, sunset, sunsetAgain}},
    };
    for (const auto &c : cases) {
        const auto items = PromptPresetSelectionItem::presetsAsSelectionItems(c.presets);
        ASSERT_EQ(items.size(), c.presets.size()) << c.what;
        for (qsizetype index = 0; index < items.size(); ++index) {
            // The cast confirms that each row is a preset item, not just some other selection
            // item; a failed cast gives null and stops the case.
            const auto *item = dynamic_cast<const PromptPresetSelectionItem *>(items.at(index).get());
            ASSERT_NE(item, nullptr) << c.what;
            EXPECT_EQ(item->preset(), c.presets.at(index)) << c.what << ", row " << index;
            EXPECT_EQ(item->title(), c.presets.at(index).name) << c.what << ", row " << index;
        }
    }
}
