#pragma once

#include <QMargins>
#include <QSize>
#include <QStringList>

// The device the window stands for: a phone or a tablet, in portrait, with the
// screen size in points, the safe-area insets and the scale that tablet layouts use.
struct DeviceProfile
{
    enum class Kind
    {
        phone,
        tablet
    };

    Kind kind = Kind::phone;
    QSize size;
    QMargins safeArea;
    double layoutScale = 1.0; // the screen height / 852 on tablets, 1 on phones

    static DeviceProfile phone();
    static DeviceProfile tablet();
    // "--device phone|tablet" on the command line, else VESK_DEVICE, else a phone.
    static DeviceProfile fromEnvironment(const QStringList &arguments);
};
