#pragma once

#include <QColor>

class NavigationBar;

// The app's navigation-bar look: an opaque bar of the given colour with no hairline,
// titles in the regular 16 and large titles in the bold 32, both in the text colour.
void applyAppearance(NavigationBar *bar, const QColor &backgroundColor);
