#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QSizeF>
#include <QStringList>
#include <functional>

class CollectionViewFlowLayout;

// A prompt part as a rounded chip: its text on one line, centred, on a faint pill that
// turns blue while the chip is selected. A text too long for the chip ends in "…", and
// line breaks in it show as spaces. The chip editor and the preset list both use it.
class ChipCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal chipHeight = 36;
    // What a chip adds to its text's width.
    static constexpr qreal extraWidth = 41;
    static constexpr qreal unselectedAlpha = 0.2;
    // The room a row keeps between chips when it takes them in.
    static constexpr qreal interitemSpacing = 8;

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
    // The rows chips stand in: a row takes chips while they fit 8 points apart, and they
    // stand 10 apart from its leading side; rows are 10 apart. Each chip is as wide as the
    // title `titleAt` gives for its item. The caller owns it.
    static CollectionViewFlowLayout *makeLayout(std::function<QString(int item)> titleAt);
    // How high chips of `titles` stand in those rows, `width` wide.
    static qreal heightOfRows(const QStringList &titles, qreal width);

protected:
    // A pill of another look: its background while not selected and the room around its text.
    ChipCollectionViewCell(const QColor &unselectedBackground, const QMarginsF &textInsets, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;

private:
    QRectF textRect() const;

    QColor m_unselectedBackground;
    QMarginsF m_textInsets;
    QString m_title;
};
