#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The app's four font names, served by the matching weights of Inter, with Noto Sans
// Arabic for the Arabic script. The faces are read from their files once at start-up,
// so the look does not depend on what fontconfig would pick.
//
// The same sans is the interface's system font: what the phone draws in its own font
// (alerts, action sheets, the progress overlay, and anything that sets no font of its
// own, Qt's dialogs among them) is drawn in it here.
class Fonts
{
public:
    // The application's default font size, for views that set none of their own: the
    // phone's size for secondary texts.
    static constexpr qreal defaultSystemFontSize = 15;

    // Where Debian's fonts-inter and fonts-noto-core put their files.
    static QStringList defaultDirectories();

    // Registers the faces found in the first of `directories` that holds each file and
    // forgets those of an earlier load, then makes the system font the application's
    // default font. A missing file is logged; its name then falls back to the default
    // font. Returns whether every face was found.
    static bool load(const QStringList &directories = defaultDirectories());

    // The font named `name` ("ApercuPro-Regular", "-Medium", "-Bold" or "-Light") at
    // `size` points, which the window draws as pixels. An unknown or unloaded name gives
    // the default font at that size, with one warning per name.
    static QFont font(const QString &name, qreal size);
    // The system font at `size` points in `weight`: the app's regular sans, whose family
    // holds every loaded weight.
    static QFont systemFont(qreal size, QFont::Weight weight = QFont::Normal);
};
