#pragma once

class PromptPresetTableViewCell;

// Hears a preset row's more button.
class PromptPresetTableViewCellDelegate
{
public:
    virtual ~PromptPresetTableViewCellDelegate() = default;

    virtual void moreTapped(PromptPresetTableViewCell &cell) = 0;
};
