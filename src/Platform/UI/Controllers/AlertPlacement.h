#pragma once

#include "AlertController.h"

#include <QObject>

class AlertCard;

// Keeps an alert's card in its place as the window changes: centred for an alert, at the
// bottom for an action sheet (with its cancel card, if any, below it), at its anchor for
// a popover. It belongs to the backdrop it watches.
class AlertPlacement : public QObject
{
public:
    AlertPlacement(QWidget *backdrop, AlertCard *card, QWidget *cancelCard, AlertController *alert);

protected:
    bool eventFilter(QObject *, QEvent *event) override;

private:
    int cardHeight(int width) const;
    void place();
    void placePopover(const AlertController::PopoverAnchor &anchor);

    QWidget *m_backdrop;
    AlertCard *m_card;
    QWidget *m_cancelCard;
    AlertController *m_alert;
};
