/*
 * Turns saved presets into rows for the pick-one list, in the same order; each row keeps its own
 * copy of one preset and shows the preset's name.
 */
#include "PromptPresetSelectionItem.h"

PromptPresetSelectionItem::PromptPresetSelectionItem(PromptPreset preset)
    : m_preset(std::move(preset))
{}

QList<std::shared_ptr<const SelectionListItemProtocol>>
PromptPresetSelectionItem::presetsAsSelectionItems(const QList<PromptPreset> &presets)
{
    QList<std::shared_ptr<const SelectionListItemProtocol>> items;
    items.reserve(presets.size());
    for (const PromptPreset &preset : presets) {
        items.append(std::make_shared<const PromptPresetSelectionItem>(preset));
    }
    return items;
}
