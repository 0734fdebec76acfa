#pragma once

#include <QColor>
#include <QString>

// The registry of the app's named colours, each with a light and a dark value. The
// app registers its own table at start-up; views ask for colours by name and get the
// value of the current appearance, which is dark: the app always runs dark.
class NamedColors
{
public:
    enum class Appearance
    {
        light,
        dark
    };

    // Shown for a name nobody registered: loud enough to be noticed on screen.
    static inline const QColor missingColor{0xFF, 0x00, 0xFF};

    // Registers or replaces a name.
    static void registerColor(const QString &name, const QColor &light, const QColor &dark);
    static bool contains(const QString &name);
    // The name's value in the current appearance; for an unknown name missingColor,
    // with one warning per name.
    static QColor color(const QString &name);

    static Appearance appearance();
    static void setAppearance(Appearance appearance);
};
