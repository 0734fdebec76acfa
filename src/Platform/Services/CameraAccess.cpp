/*
 * Reaches the shared camera permission through sharedInstanceOf, with MultimediaCameraAccess as
 * default; setShared replaces it.
 */
#include "CameraAccess.h"

#include "MultimediaCameraAccess.h"

CameraAccess &CameraAccess::shared()
{
    return sharedInstanceOf<CameraAccess, MultimediaCameraAccess>().get();
}

void CameraAccess::setShared(std::unique_ptr<CameraAccess> access)
{
    sharedInstanceOf<CameraAccess, MultimediaCameraAccess>().replace(std::move(access));
}
