#include "DeviceProfile.h"

namespace {

// The phone's layout is designed for a screen 852 points high.
constexpr double designHeight = 852.0;

} // namespace

DeviceProfile DeviceProfile::phone()
{
    // Status bar and island at the top, home indicator at the bottom.
    return {Kind::phone, QSize(393, 852), QMargins(0, 59, 0, 34), 1.0};
}

DeviceProfile DeviceProfile::tablet()
{
    return {Kind::tablet, QSize(820, 1180), QMargins(0, 24, 0, 20), 1180 / designHeight};
}

DeviceProfile DeviceProfile::fromEnvironment(const QStringList &arguments)
{
    QString name = qEnvironmentVariable("VESK_DEVICE");
    const qsizetype option = arguments.indexOf(QStringLiteral("--device"));
    if (option >= 0 && option + 1 < arguments.size()) {
        name = arguments.at(option + 1);
    }
    return name == QLatin1String("tablet") ? tablet() : phone();
}
