#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Keeps a widget covering its whole parent: it takes the parent's size now, whenever
// the parent is resized, and when the widget moves to another parent. It lives as a
// child of the widget it keeps.
class ParentFill : public QObject
{
    Q_OBJECT

public:
    explicit ParentFill(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *m_widget;
    QPointer<QWidget> m_parent;
};
