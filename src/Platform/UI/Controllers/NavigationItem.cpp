/*
 * Holds a screen's bar title and left and right widgets as guarded pointers, emitting changed
 * after every setter so the bar can refresh.
 */
#include "NavigationItem.h"

void NavigationItem::setTitle(const QString &title)
{
    m_title = title;
    emit changed();
}

void NavigationItem::setLeftBarButtonItems(const QList<QWidget *> &items)
{
    replace(m_left, items);
    emit changed();
}

void NavigationItem::setRightBarButtonItems(const QList<QWidget *> &items)
{
    replace(m_right, items);
    emit changed();
}

// Widgets destroyed since they were set drop out here.
QList<QWidget *> NavigationItem::alive(const QList<QPointer<QWidget>> &items)
{
    QList<QWidget *> widgets;
    for (const QPointer<QWidget> &item : items) {
        if (item) {
            widgets << item;
        }
    }
    return widgets;
}

// Widgets present in both lists survive; every other old widget is deleted later.
void NavigationItem::replace(QList<QPointer<QWidget>> &items, const QList<QWidget *> &with)
{
    // Items that are replaced are not shown again: they go with the old list.
    for (const QPointer<QWidget> &old : items) {
        if (old && !with.contains(old.data())) {
            old->deleteLater();
        }
    }
    items.clear();
    for (QWidget *widget : with) {
        items << QPointer<QWidget>(widget);
    }
}
