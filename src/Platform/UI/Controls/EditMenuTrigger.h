#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

// Opens the edit menu over a text input where the phone would: on a press held still
// (a long press), and here also on a right click, which no longer opens Qt's own menu.
class EditMenuTrigger : public QObject
{
    Q_OBJECT

public:
    // How long a press must be held, and how far it may wander, to open the menu.
    static constexpr int longPressMilliseconds = 500;
    static constexpr int longPressSlack = 10;

    // Gives `input` (a QLineEdit or a QPlainTextEdit) the edit menu; the trigger lives as
    // the input's child.
    static void attach(QWidget *input);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EditMenuTrigger(QWidget *input);

    QWidget *m_input;
    QTimer m_longPress;
    QPoint m_pressSpot;
};
