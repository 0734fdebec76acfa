/*
 * Scales layouts by the key window's device profile, and falls back to a phone profile when there
 * is no key window.
 */
#include "LayoutConstants.h"

#include "Platform/UI/Window/Window.h"

namespace {

const DeviceProfile &profile()
{
    static const DeviceProfile phone = DeviceProfile::phone();
    const Window *window = Window::keyWindow();
    return window ? window->profile() : phone;
}

} // namespace

qreal LayoutConstants::layoutScale()
{
    // Phones always get 1, whatever scale their profile holds.
    return profile().kind == DeviceProfile::Kind::tablet ? profile().layoutScale : 1.0;
}

qreal LayoutConstants::layoutScaleDouble()
{
    return profile().kind == DeviceProfile::Kind::tablet ? profile().layoutScale * 2.0 : 1.0;
}

qreal LayoutConstants::screenHeight()
{
    return profile().size.height();
}
