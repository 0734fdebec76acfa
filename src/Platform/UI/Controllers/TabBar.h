#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QWidget>

// The bar of tabs at the bottom: one item per tab with its icon over its title. The
// selected item is drawn in the tint colour, the others in the unselected colour.
// A tap on an item reports its index; the bar does not select it by itself.
class TabBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 49;
    // The default width and spacing of centred items. The width holds a title of some
    // sixteen letters at a 12-point font, so two-word titles are not cut; the spacing
    // keeps the items one group on a tablet's wide bar, and three of them fit a phone's.
    static constexpr int centeredItemWidth = 110;
    static constexpr int centeredItemSpacing = 24;

    // How the items share the bar: spread edge to edge, or side by side as a group in
    // its middle.
    enum class ItemPositioning
    {
        fill,
        centered,
    };

    struct Item
    {
        QString title;
        QImage icon; // drawn as a template in the item's colour
    };

    explicit TabBar(QWidget *parent = nullptr);

    void setItems(const QList<Item> &items);
    const QList<Item> &items() const { return m_items; }
    void setSelectedIndex(int index);
    int selectedIndex() const { return m_selected; }
    void setItemPositioning(ItemPositioning positioning);
    void setBottomInset(int inset);
    int preferredHeight() const { return barHeight + m_bottomInset; }

    void setColors(const QColor &background, const QColor &tint, const QColor &unselected);
    void setTitleFont(const QFont &font);
    // Where item i sits, for taps in tests.
    QRect itemRect(int index) const;

signals:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QList<Item> m_items;
    int m_selected = 0;
    ItemPositioning m_positioning = ItemPositioning::fill;
    int m_bottomInset = 0;
    QColor m_background;
    QColor m_tint;
    QColor m_unselected;
    QFont m_titleFont;
};
