#pragma once

#include "Platform/UI/Theme/Fonts.h"

// The app's four font weights by the names its design uses.
class AppFonts
{
public:
    static QFont regular(qreal size) { return Fonts::font(QStringLiteral("ApercuPro-Regular"), size); }
    static QFont medium(qreal size) { return Fonts::font(QStringLiteral("ApercuPro-Medium"), size); }
    static QFont bold(qreal size) { return Fonts::font(QStringLiteral("ApercuPro-Bold"), size); }
    static QFont light(qreal size) { return Fonts::font(QStringLiteral("ApercuPro-Light"), size); }
};
