#pragma once

#include "Platform/UI/Controls/InsettedLabel.h"

// A one-line label that cuts a text too long for it with "…" at its end, as the phone's
// labels do. Its alignment follows the interface's direction rather than the text's,
// so a Latin or numeric value in an Arabic row still sits at the side it is aligned
// to. It draws no letter spacing. Its text is laid out in the box inside its insets, but
// glyphs that reach past that box are drawn into the insets, as the phone's labels draw
// past their bounds.
class TruncatingLabel : public InsettedLabel
{
    Q_OBJECT

public:
    explicit TruncatingLabel(QWidget *parent = nullptr);

    // The text as the label's present width shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
