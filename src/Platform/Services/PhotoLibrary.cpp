/*
 * Both calls share one sharedInstanceOf holder, with PicturesFolderPhotoLibrary as its second
 * type; setShared replaces its instance.
 */
#include "PhotoLibrary.h"

#include "PicturesFolderPhotoLibrary.h"

PhotoLibrary &PhotoLibrary::shared()
{
    return sharedInstanceOf<PhotoLibrary, PicturesFolderPhotoLibrary>().get();
}

void PhotoLibrary::setShared(std::unique_ptr<PhotoLibrary> library)
{
    sharedInstanceOf<PhotoLibrary, PicturesFolderPhotoLibrary>().replace(std::move(library));
}
