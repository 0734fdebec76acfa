#pragma once

class LineLimitedLabel;
class QWidget;

namespace SuggestionCardTitle {

// A suggestion card's title: up to two lines, centred, in medium 12 and the primary
// text colour; taps go through it to the card.
LineLimitedLabel *make(QWidget *card);

} // namespace SuggestionCardTitle
