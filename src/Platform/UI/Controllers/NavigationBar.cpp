/*
 * Lays out a bar with a left and a right container for the current NavigationItem's button widgets
 * and a centred or leading title label, rebuilding them whenever the item signals a change.
 * refresh refills both containers and the title, then place sets every geometry below the top
 * inset, mirroring sides in a right-to-left layout. The title font, colour, large-title mode and
 * background are set on the bar itself and kept across items, and every setter ends by re-placing
 * or repainting.
 */
#include "NavigationBar.h"

#include "NavigationItem.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QPainter>
#include <QStyle>

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , m_left(new QWidget(this))
    , m_right(new QWidget(this))
    , m_leftLayout(new QHBoxLayout(m_left))
    , m_rightLayout(new QHBoxLayout(m_right))
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("navigationBar"));
    m_left->setObjectName(QStringLiteral("navigationBarLeft"));
    m_right->setObjectName(QStringLiteral("navigationBarRight"));
    m_title->setObjectName(QStringLiteral("navigationBarTitle"));
    for (QHBoxLayout *layout : {m_leftLayout, m_rightLayout}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    m_title->setAlignment(Qt::AlignCenter);
}

void NavigationBar::setItem(NavigationItem *item)
{
    if (m_item) {
        // Drops every connection from the old item to this bar, so its changes stop refreshing it.
        disconnect(m_item, nullptr, this, nullptr);
    }
    m_item = item;
    if (item) {
        connect(item, &NavigationItem::changed, this, &NavigationBar::refresh);
    }
    refresh();
}

void NavigationBar::setTopInset(int inset)
{
    m_topInset = inset;
    place();
}

void NavigationBar::setBackgroundColor(const QColor &color)
{
    m_background = color;
    // Qt then draws nothing under it, and a list scrolling beneath it moves its pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, color.isValid() && color.alpha() == 255);
    update();
}

void NavigationBar::setTitleStyle(const QFont &font, const QColor &color)
{
    m_titleFont = font;
    ViewPalette::setColor(m_title, QPalette::WindowText, color);
    refresh();
}

void NavigationBar::setPrefersLargeTitles(bool large, const QFont &largeFont)
{
    m_largeTitles = large;
    m_largeTitleFont = largeFont;
    refresh();
}

void NavigationBar::refresh()
{
    for (QHBoxLayout *layout : {m_leftLayout, m_rightLayout}) {
        // Only the layout entries are deleted; the widgets are hidden and left alive, so refresh
        // can add the same widgets back.
        while (QLayoutItem *entry = layout->takeAt(0)) {
            if (QWidget *widget = entry->widget()) {
                widget->hide();
            }
            delete entry;
        }
    }
    // With no item the bar shows no buttons and an empty title.
    if (m_item) {
        for (QWidget *widget : m_item->leftBarButtonItems()) {
            m_leftLayout->addWidget(widget);
            widget->show();
        }
        for (QWidget *widget : m_item->rightBarButtonItems()) {
            m_rightLayout->addWidget(widget);
            widget->show();
        }
    }
    m_title->setText(m_item ? m_item->title() : QString());
    m_title->setFont(m_largeTitles ? m_largeTitleFont : m_titleFont);
    // AlignLeading follows the layout direction, so a large title leans to the right in a
    // right-to-left layout.
    m_title->setAlignment(m_largeTitles ? (Qt::AlignLeading | Qt::AlignVCenter) : Qt::AlignCenter);
    place();
}

void NavigationBar::place()
{
    const int top = m_topInset;
    const QSize left = m_left->sizeHint();
    const QSize right = m_right->sizeHint();
    const QRect bar(0, top, width(), barHeight);
    // Each rect is worked out for left-to-right and mirrored by visualRect within the bar, so in a
    // right-to-left layout the left container ends at the right edge.
    const QRect leftRect = QStyle::visualRect(
        layoutDirection(), rect(),
        QRect(sideMargin, top + (barHeight - left.height()) / 2, left.width(), left.height()));
    const QRect rightRect =
        QStyle::visualRect(layoutDirection(), rect(),
                           QRect(width() - sideMargin - right.width(), top + (barHeight - right.height()) / 2,
                                 right.width(), right.height()));
    m_left->setGeometry(leftRect);
    m_right->setGeometry(rightRect);
    // The title is centred on the bar and keeps clear of the items on both sides.
    const int clearance = std::max(left.width(), right.width()) + 2 * sideMargin;
    // A large title starts past the left items and a margin on each side of them, and keeps the
    // full clearance on the right.
    QRect title = m_largeTitles ? bar.adjusted(sideMargin + left.width() + sideMargin, 0, -clearance, 0)
                                : bar.adjusted(clearance, 0, -clearance, 0);
    m_title->setGeometry(QStyle::visualRect(layoutDirection(), rect(), title));
}

void NavigationBar::paintEvent(QPaintEvent *)
{
    // Without a valid colour nothing is painted, and whatever lies behind the bar shows through.
    if (m_background.isValid()) {
        QPainter(this).fillRect(rect(), m_background);
    }
}

void NavigationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every geometry depends on the width, so each resize places the parts again.
    place();
}
