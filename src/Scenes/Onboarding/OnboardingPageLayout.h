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
// The first-launch pictures are painted 786 × 800 points (resources/art/onboarding.json).
inline constexpr qreal pictureAspect = 786.0 / 800.0;
inline constexpr qreal titleOverlap = 44; // scaled: the title's top above the picture's bottom
// The texts' side insets are scaled and measured from the picture as it shows: a
// tablet's picture is narrower than the screen, and its texts keep within it as on a
// phone, where the picture spans the screen.
inline constexpr qreal titleSideInset = 46;
// Scaled, below the title: over the title's lower edge, as first drawn, the lines ran
// into each other; unscaled, a tablet's larger title put the text into the picture.
inline constexpr qreal descriptionSpacing = 12;
inline constexpr qreal descriptionSideInset = 74;
inline constexpr qreal buttonWidth = 310; // scaled
inline constexpr qreal buttonBottom = 16; // above the safe area's bottom

// The picture's height: the screen's height × 425 / 844, less 30.
qreal pictureHeight();
// How far in from the screen's sides the picture shows, whole and centred in its frame:
// 0 on a phone.
qreal pictureSideMargin();

// Pins the picture `pictureTop` below `top`, across the whole width; the title over the
// picture's bottom, centred; the description just below the title, centred; both within
// the picture as it shows. A title height (unscaled) is fixed when given, as for a logo.
void pinPage(AnchorLayout &layout, QWidget *picture, QWidget *title, QWidget *description, const Anchor &top,
             std::optional<qreal> titleHeight = std::nullopt);

// A centred label of any number of lines, as the pages' titles and texts are.
InsettedLabel *makeLabel(QWidget *parent, const QFont &font, const QColor &colour);

// Centred, `buttonBottom` above the safe area's bottom.
void pinButton(AnchorLayout &layout, Button *button);

} // namespace OnboardingPageLayout
