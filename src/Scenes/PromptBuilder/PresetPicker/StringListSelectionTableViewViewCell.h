#pragma once

#include "Platform/UI/Lists/TableViewCell.h"

class InsettedLabel;

// A row of a pick-one list, as the phone's default cell: one text at the leading side,
// centred vertically and wrapped on as many lines as it needs, a faint wash while pressed
// or chosen, and a hairline separator along the bottom.
class StringListSelectionTableViewViewCell : public TableViewCell
{
    Q_OBJECT

public:
    // The default cell's margins on both sides; the separator starts as far in.
    static constexpr int sideInset = 16;
    static constexpr int separatorInset = 16;
    // Faint on the dark background, as the phone's own pressed rows are.
    static constexpr qreal highlightAlpha = 0.2;

    explicit StringListSelectionTableViewViewCell(QWidget *parent = nullptr);

    InsettedLabel *textLabel() const { return m_textLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void alignText();

    InsettedLabel *m_textLabel;
};
