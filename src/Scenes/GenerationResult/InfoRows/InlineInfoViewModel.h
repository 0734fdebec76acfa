#pragma once

#include <QString>

// A fact about an artwork shown as text: its label, already localized by the caller,
// and the value.
struct InlineInfoViewModel
{
    QString title;
    QString selectionText;
};
