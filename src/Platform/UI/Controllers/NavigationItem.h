#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// What a screen shows in its navigation controller's bar: a title and the widgets at
// the left and the right. The bar takes the widgets while the screen is on top.
class NavigationItem : public QObject
{
    Q_OBJECT

public:
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    QList<QWidget *> leftBarButtonItems() const { return alive(m_left); }
    void setLeftBarButtonItems(const QList<QWidget *> &items);
    QList<QWidget *> rightBarButtonItems() const { return alive(m_right); }
    void setRightBarButtonItems(const QList<QWidget *> &items);

signals:
    void changed();

private:
    static QList<QWidget *> alive(const QList<QPointer<QWidget>> &items);
    static void replace(QList<QPointer<QWidget>> &items, const QList<QWidget *> &with);

    QString m_title;
    QList<QPointer<QWidget>> m_left;
    QList<QPointer<QWidget>> m_right;
};
