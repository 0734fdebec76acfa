#include "Haptics.h"

#include "SilentHaptics.h"

Haptics &Haptics::shared()
{
    return sharedInstanceOf<Haptics, SilentHaptics>().get();
}

void Haptics::setShared(std::unique_ptr<Haptics> haptics)
{
    sharedInstanceOf<Haptics, SilentHaptics>().replace(std::move(haptics));
}
