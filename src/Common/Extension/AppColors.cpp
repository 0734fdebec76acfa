#include "AppColors.h"

#include "Platform/UI/Theme/NamedColors.h"

namespace {

struct NamedColor
{
    const char *name;
    QColor light;
    QColor dark;
};

// The dark values are the ones the app shows; the light ones keep each role readable
// should a light appearance ever be used.
const NamedColor namedColors[] = {
    // Behind every screen and the navigation bar: near-black, so pictures stand out.
    {"primaryBackground", QColor(0xF7, 0xF7, 0xF9), QColor(0x0D, 0x0D, 0x10)},
    // Filled buttons, input cells and the borders of selected cells: near-white.
    {"secondaryBackground", QColor(0x14, 0x14, 0x18), QColor(0xF2, 0xF2, 0xF5)},
    {"primaryTextColor", QColor(0x0D, 0x0D, 0x10), QColor(0xFF, 0xFF, 0xFF)},
    {"secondaryTextColor", QColor(0x6C, 0x6C, 0x72), QColor(0x8E, 0x8E, 0x93)},
    // Input containers stand a step above the background.
    {"inputContainerBackground", QColor(0xEC, 0xEC, 0xF0), QColor(0x1C, 0x1C, 0x22)},
    {"Light_White_Dark_White", QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF)},
    {"Light_Black_Dark_Black", QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00)},
    {"Light_Gray_Dark_Gray", QColor(0x8E, 0x8E, 0x93), QColor(0x8E, 0x8E, 0x93)},
    {"Light_BorderWhite_Dark_BorderWhite", QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF)},
    // The accent of selected picker cells.
    {"Light_Blue_Dark_Blue", QColor(0x2F, 0x6B, 0xFF), QColor(0x3D, 0x7B, 0xFF)},
};

QColor named(const char *name)
{
    return NamedColors::color(QLatin1String(name));
}

QColor lightOrDark(const QColor &light, const QColor &dark)
{
    return NamedColors::appearance() == NamedColors::Appearance::dark ? dark : light;
}

} // namespace

void AppColors::registerNamedColors()
{
    for (const NamedColor &color : namedColors) {
        NamedColors::registerColor(QLatin1String(color.name), color.light, color.dark);
    }
}

QColor AppColors::primaryBackground()
{
    return named("primaryBackground");
}
QColor AppColors::secondaryBackground()
{
    return named("secondaryBackground");
}
QColor AppColors::primaryTextColor()
{
    return named("primaryTextColor");
}
QColor AppColors::secondaryTextColor()
{
    return named("secondaryTextColor");
}
QColor AppColors::inputContainerBackground()
{
    return named("inputContainerBackground");
}
QColor AppColors::lightWhiteDarkWhite()
{
    return named("Light_White_Dark_White");
}
QColor AppColors::lightBlackDarkBlack()
{
    return named("Light_Black_Dark_Black");
}
QColor AppColors::lightGrayDarkGray()
{
    return named("Light_Gray_Dark_Gray");
}
QColor AppColors::lightBorderWhiteDarkBorderWhite()
{
    return named("Light_BorderWhite_Dark_BorderWhite");
}
QColor AppColors::lightBlueDarkBlue()
{
    return named("Light_Blue_Dark_Blue");
}

QColor AppColors::whiteOrBlack()
{
    return lightOrDark(Qt::white, Qt::black);
}

QColor AppColors::nearBlackOrWhite10()
{
    QColor color = lightOrDark(QColor(34, 34, 34), Qt::white);
    color.setAlphaF(0.1);
    return color;
}

QColor AppColors::tabBarBackground()
{
    return QColor(17, 17, 17);
}
