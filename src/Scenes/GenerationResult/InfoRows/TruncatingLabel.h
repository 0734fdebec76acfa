#pragma once

#include "Platform/UI/Controls/InsettedLabel.h"

// A one-line label of plain text, as the rows and captions that show a user's or an
// example's text need it: markup in the text shows as written. The label cuts a text
// too long for it with "…" at its end and aligns it by the interface's direction, so a
// Latin or numeric value in an Arabic row still sits at the side it is aligned to. It
// draws no letter spacing.
class TruncatingLabel : public InsettedLabel
{
    Q_OBJECT

public:
    explicit TruncatingLabel(QWidget *parent = nullptr);
};
