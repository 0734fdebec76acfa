#pragma once

#include "Platform/UI/Layout/Anchor.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class AnchorLayout;
class Button;
class InsettedLabel;
class QColor;
class QFont;
class QObject;
class QWidget;

// What the first-launch pages share: a large picture at the top with a title and a
// text over its lower edge, and a pill-shaped button at the bottom. Sizes marked "scaled"
// grow with the layout scale on a tablet.
namespace OnboardingPageLayout {

inline constexpr qreal pictureTop = 30;
inline constexpr qreal titleOverlap = 44;   // scaled: the title's top above the picture's bottom
inline constexpr qreal titleSideInset = 46; // scaled, from the screen's sides
inline constexpr qreal descriptionSideInset = 74;
// Between the title's bottom and the description's top.
inline constexpr qreal descriptionSpacing = 12;
inline constexpr qreal buttonWidth = 310; // scaled
inline constexpr qreal buttonBottom = 16; // above the safe area's bottom

// The picture's height: the screen's height × 425 / 844, less 30.
qreal pictureHeight();

// Where the description's top stands against the title's bottom, `descriptionSpacing`
// away.
enum class DescriptionTop
{
    // Up into the title's box, for a title whose lower band is empty, as a logo's is.
    aboveTitleBottom,
    // Clear of the title, whose last line the text would otherwise cover.
    belowTitleBottom,
};

// Pins the picture `pictureTop` below `top`, across the whole width; the title over the
// picture's bottom, centred; the description by the title's bottom, centred. A title
// height (unscaled) is fixed when given, as for a logo.
void pinPage(AnchorLayout &layout, QWidget *picture, QWidget *title, QWidget *description, const Anchor &top,
             DescriptionTop descriptionTop, std::optional<qreal> titleHeight = std::nullopt);

// A centred label of any number of lines, as the pages' titles and texts are.
InsettedLabel *makeLabel(QWidget *parent, const QFont &font, const QColor &colour);

// Centred, `buttonBottom` above the safe area's bottom.
void pinButton(AnchorLayout &layout, Button *button);

} // namespace OnboardingPageLayout
