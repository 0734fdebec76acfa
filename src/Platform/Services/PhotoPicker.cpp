/*
 * Both calls share one sharedInstanceOf holder, with FilePhotoPicker as its second type; setShared
 * replaces its instance.
 */
#include "PhotoPicker.h"

#include "FilePhotoPicker.h"

PhotoPicker &PhotoPicker::shared()
{
    return sharedInstanceOf<PhotoPicker, FilePhotoPicker>().get();
}

void PhotoPicker::setShared(std::unique_ptr<PhotoPicker> picker)
{
    sharedInstanceOf<PhotoPicker, FilePhotoPicker>().replace(std::move(picker));
}
