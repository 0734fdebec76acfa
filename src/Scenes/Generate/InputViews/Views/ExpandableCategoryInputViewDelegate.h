#pragma once

// Hears the canvas-size picker open and close.
class ExpandableCategoryInputViewDelegate
{
public:
    virtual ~ExpandableCategoryInputViewDelegate() = default;

    virtual void didChangeExpansion(bool isExpanded) = 0;
};
