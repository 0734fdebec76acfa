#pragma once

#include <QFont>
#include <QLayout>
#include <QList>
#include <QMargins>
#include <QString>

class QLabel;

// Lays out an info row: its title first, then its detail (a value or a picture),
// `spacing` points apart. The row's height follows from its width.
//
// Across (Qt::Horizontal): the title keeps the width of its text on one line, as long
// as the detail keeps its minimum width (in a narrower row the title wraps instead);
// the detail takes the rest of the row within its own minimum and maximum width, at
// the trailing end. Both are centred vertically; the row is as high as the higher.
// Down (Qt::Vertical): the detail below the title, each at the leading edge, as wide as
// its text on one line or the row, whichever is less, and as high as that width needs.
//
// Horizontal positions run from the leading edge: a right-to-left row is the mirror
// image of the left-to-right one.
class InfoRowLayout : public QLayout
{
    Q_OBJECT

public:
    static constexpr int spacing = 16;

    // Becomes `row`'s layout, with `title` and `detail` as its children.
    InfoRowLayout(Qt::Orientation axis, QLabel *title, QWidget *detail, QWidget *row);
    ~InfoRowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    // Where the title and the detail go in a row of `width`, measured from the leading
    // edge, and the height they take.
    struct Frames
    {
        QRect title;
        QRect detail;
        int height = 0;
    };
    Frames frames(int width) const;
    // The width the item wants on one line, measured again only when a label's text, font
    // or margins changed: a page lays its rows out many times while it is built.
    int oneLineWidth(const QLayoutItem *item) const;

    // A label's one-line width, with what it was measured from.
    struct OneLine
    {
        const QLayoutItem *item = nullptr;
        QString text;
        QFont font;
        QMargins margins;
        int width = 0;
    };

    Qt::Orientation m_axis;
    QList<QLayoutItem *> m_items; // the title, then the detail
    mutable OneLine m_measured[2];
};
