#include "Defaults.h"

#include "SettingsDefaults.h"

SharedInstance<Defaults> &Defaults::sharedStandard()
{
    static SharedInstance<Defaults> instance(
        [] { return std::make_unique<SettingsDefaults>(SettingsDefaults::standardFilePath()); });
    return instance;
}

Defaults &Defaults::standard()
{
    return sharedStandard().get();
}

void Defaults::setStandard(std::unique_ptr<Defaults> defaults)
{
    sharedStandard().replace(std::move(defaults));
}
