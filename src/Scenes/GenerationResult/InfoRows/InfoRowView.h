#pragma once

#include <QWidget>

class InsettedLabel;

// What the rows describing an artwork share: a title in the rows' title look, first,
// then the row's own detail (a value or a picture) laid out by InfoRowLayout. A row
// takes everything from its model when it is made and never changes afterwards.
class InfoRowView : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal textSize = 16;
    static constexpr qreal valueAlpha = 0.6;

    InsettedLabel *titleLabel() const { return m_titleLabel; }

protected:
    InfoRowView(const QString &title, QWidget *parent);

    // Puts `detail` after the title along `axis`.
    void arrange(Qt::Orientation axis, QWidget *detail);
    // Shows `text` in the rows' value look.
    static void setValueText(InsettedLabel *label, const QString &text);

private:
    InsettedLabel *m_titleLabel;
};
