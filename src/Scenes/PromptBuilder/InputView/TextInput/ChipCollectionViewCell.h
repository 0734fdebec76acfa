#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"

#include <QFont>
#include <QSizeF>

// A prompt part as a rounded chip: its text on one line, centred, on a faint pill that
// turns blue while the chip is selected. A text too long for the chip ends in "…", and
// line breaks in it show as spaces. The chip editor and the preset list both use it.
class ChipCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal chipHeight = 36;
    static constexpr qreal cornerRadius = chipHeight / 2;
    // Room around the text, and what a chip adds to its text's width.
    static constexpr qreal textInsetVertical = 4;
    static constexpr qreal textInsetHorizontal = 8;
    static constexpr qreal extraWidth = 41;
    static constexpr qreal unselectedAlpha = 0.2;

    explicit ChipCollectionViewCell(QWidget *parent = nullptr);

    void configure(const QString &title, const QFont &font);

    QString title() const { return m_title; }
    // The text as the chip's present width shows it.
    QString shownText() const;

    // The chips' font.
    static QFont chipFont();
    // A chip as wide as its text in `font` plus the extra width, and 36 high. A layout
    // keeps it no wider than the room it has.
    static QSizeF sizeFor(const QString &title, const QFont &font = chipFont());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF textRect() const;

    QString m_title;
};
