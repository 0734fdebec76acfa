#include "Haptics.h"

#include "SilentHaptics.h"

SharedInstance<Haptics> &Haptics::instance()
{
    static SharedInstance<Haptics> haptics([] { return std::make_unique<SilentHaptics>(); });
    return haptics;
}

Haptics &Haptics::shared()
{
    return instance().get();
}

void Haptics::setShared(std::unique_ptr<Haptics> haptics)
{
    instance().replace(std::move(haptics));
}
