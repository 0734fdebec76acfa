#pragma once

// Asked for a reference picture, and told when the picker opens and closes.
class ExpandableImagePickerViewDelegate
{
public:
    virtual ~ExpandableImagePickerViewDelegate() = default;

    virtual void didTapUploadImage() = 0;
    virtual void didChangeExpansion(bool isExpanded) = 0;
};
