#pragma once

#include "Persistence/PromptPreset.h"
#include "SelectionListItemProtocol.h"

#include <QList>
#include <memory>

// A saved preset as a row of the preset picker, shown by its name.
class PromptPresetSelectionItem : public SelectionListItemProtocol
{
public:
    explicit PromptPresetSelectionItem(PromptPreset preset);

    QString title() const override { return m_preset.name; }
    const PromptPreset &preset() const { return m_preset; }

    // The presets as picker rows, in the same order.
    static QList<std::shared_ptr<const SelectionListItemProtocol>>
    presetsAsSelectionItems(const QList<PromptPreset> &presets);

private:
    PromptPreset m_preset;
};
