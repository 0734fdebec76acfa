/*
 * Event filter that counts a widget's paint events and passes every event on, so the widget still
 * paints.
 */
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
