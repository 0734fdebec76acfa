#pragma once

#include <QString>

namespace UserPerceivedText {

// The first `count` characters as a reader counts them (an emoji with its modifiers or a
// letter with its accents is one), so a cut never splits one.
QString prefix(const QString &text, int count);

// How many characters a reader counts in the text.
int count(const QString &text);

} // namespace UserPerceivedText
