/*
 * Paints a row of tab items, icon above title, and reports through tapped the item a mouse release
 * lands in. Setters store a value and schedule a repaint. itemRect serves both painting and hit
 * testing, so they agree; a selected index matching no item leaves every item in the unselected
 * colour.
 */
#include "TabBar.h"

#include "Platform/UI/Images/ImageAssets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int iconSide = 26;
constexpr int iconTop = 6;

} // namespace

TabBar::TabBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBar"));
}

void TabBar::setItems(const QList<Item> &items)
{
    m_items = items;
    update();
}

void TabBar::setSelectedIndex(int index)
{
    m_selected = index;
    update();
}

void TabBar::setItemPositioning(ItemPositioning positioning)
{
    m_positioning = positioning;
    update();
}

void TabBar::setBottomInset(int inset)
{
    m_bottomInset = inset;
    update();
}

void TabBar::setColors(const QColor &background, const QColor &tint, const QColor &unselected)
{
    m_background = background;
    m_tint = tint;
    m_unselected = unselected;
    update();
}

void TabBar::setTitleFont(const QFont &font)
{
    m_titleFont = font;
    update();
}

// Fill mode splits the width evenly: 375 across 4 items gives 93 each at x 0, 93, 186, 279, the 3
// leftover points belonging to no item. Centered mode packs fixed-width items in the middle.
// visualRect mirrors both in right-to-left, putting item 0 at the right.
QRect TabBar::itemRect(int index) const
{
    if (m_items.isEmpty()) {
        return {};
    }
    const int count = int(m_items.size());
    QRect item;
    if (m_positioning == ItemPositioning::centered) {
        const int step = centeredItemWidth + centeredItemSpacing;
        const int group = count * step - centeredItemSpacing;
        item = QRect((width() - group) / 2 + index * step, 0, centeredItemWidth, barHeight);
    } else {
        const int itemWidth = width() / count;
        item = QRect(index * itemWidth, 0, itemWidth, barHeight);
    }
    return QStyle::visualRect(layoutDirection(), rect(), item);
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_background.isValid()) {
        painter.fillRect(rect(), m_background);
    }
    painter.setFont(m_titleFont);
    for (int index = 0; index < m_items.size(); ++index) {
        const Item &item = m_items.at(index);
        const QRect area = itemRect(index);
        const QColor color = index == m_selected ? m_tint : m_unselected;
        if (!item.icon.isNull()) {
            const QRect iconRect(area.center().x() - iconSide / 2, area.top() + iconTop, iconSide, iconSide);
            // Icons are scaled to device pixels before tinting so they stay sharp on high-density
            // screens.
            painter.drawImage(
                iconRect, ImageAssets::tinted(item.icon.scaled(iconRect.size() * devicePixelRatioF(),
                                                               Qt::KeepAspectRatio, Qt::SmoothTransformation),
                                              color));
        }
        painter.setPen(color);
        // The title may reach into the bottom inset: scripts such as Arabic need the room.
        painter.drawText(
            QRect(area.left(), area.top() + iconTop + iconSide, area.width(), height() - iconTop - iconSide),
            Qt::AlignHCenter | Qt::AlignTop, item.title);
    }
}

// Only the release position counts; a release outside every item does nothing.
void TabBar::mouseReleaseEvent(QMouseEvent *event)
{
    for (int index = 0; index < m_items.size(); ++index) {
        if (itemRect(index).contains(event->position().toPoint())) {
            emit tapped(index);
            return;
        }
    }
}
