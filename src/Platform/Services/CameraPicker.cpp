#include "CameraPicker.h"

#include "MultimediaCameraPicker.h"

// Reaches the shared camera picker through sharedInstanceOf, with MultimediaCameraPicker as
// default; setShared replaces it.
CameraPicker &CameraPicker::shared()
{
    return sharedInstanceOf<CameraPicker, MultimediaCameraPicker>().get();
}

void CameraPicker::setShared(std::unique_ptr<CameraPicker> picker)
{
    sharedInstanceOf<CameraPicker, MultimediaCameraPicker>().replace(std::move(picker));
}
