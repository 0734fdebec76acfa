#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The app's four font names, served by the matching weights of Inter, with Noto Sans
// Arabic for the Arabic script. The faces are read from their files once at start-up,
// so the look does not depend on what fontconfig would pick.
class Fonts
{
public:
    // Where Debian's fonts-inter and fonts-noto-core put their files.
    static QStringList defaultDirectories();

    // Registers the faces found in the first of `directories` that holds each file and
    // forgets those of an earlier load. A missing file is logged; its name then falls
    // back to the default font. Returns whether every face was found.
    static bool load(const QStringList &directories = defaultDirectories());

    // The font named `name` ("ApercuPro-Regular", "-Medium", "-Bold" or "-Light") at
    // `size` points, which the window draws as pixels. An unknown or unloaded name gives
    // the default font at that size, with one warning per name.
    static QFont font(const QString &name, qreal size);
};
