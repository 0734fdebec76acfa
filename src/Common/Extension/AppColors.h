#pragma once

#include <QColor>

// The app's colours, by the names its design uses. The named ones live in the
// NamedColors registry (a light and a dark value each; the app always shows the dark
// one); a few are built in code.
class AppColors
{
public:
    // Puts the named colours in the registry; the launch does it before any view exists.
    static void registerNamedColors();

    static QColor primaryBackground();
    static QColor secondaryBackground();
    static QColor primaryTextColor();
    static QColor secondaryTextColor();
    static QColor inputContainerBackground();
    static QColor lightWhiteDarkWhite();
    static QColor lightBlackDarkBlack();
    static QColor lightGrayDarkGray();
    static QColor lightBorderWhiteDarkBorderWhite();
    static QColor lightBlueDarkBlue();

    // White in the light appearance, black in the dark one: filled buttons' titles.
    static QColor whiteOrBlack();
    // A faint wash behind prompt chips: grey 34 in the light appearance, white in the dark, at 10 %.
    static QColor nearBlackOrWhite10();
    // Behind the tab bar, in both appearances.
    static QColor tabBarBackground();

    // The colour at `alpha` of its own alpha, as the phone's colour-with-alpha does.
    static QColor withAlpha(QColor color, qreal alpha)
    {
        color.setAlphaF(alpha * color.alphaF());
        return color;
    }
};
