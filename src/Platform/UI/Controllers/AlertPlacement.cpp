/*
 * Sizes and positions an alert's cards inside their backdrop each time the backdrop shows or
 * resizes, picking one of three layouts from the controller's style and popover anchor. A card's
 * height comes from its layout at the width chosen for it, so wrapped text is measured before the
 * card is placed.
 */
#include "AlertPlacement.h"

#include "AlertCard.h"
#include "AlertMetrics.h"

#include <QEvent>
#include <QLayout>
#include <algorithm>

using namespace AlertMetrics;

AlertPlacement::AlertPlacement(QWidget *backdrop, AlertCard *card, QWidget *cancelCard,
                               AlertController *alert)
    : QObject(backdrop)
    , m_backdrop(backdrop)
    , m_card(card)
    , m_cancelCard(cancelCard)
    , m_alert(alert)
{
    // Watching the backdrop's own events lets the cards follow every resize without subclassing
    // the backdrop.
    backdrop->installEventFilter(this);
}

bool AlertPlacement::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        place();
    }
    // False lets the backdrop handle the event as usual.
    return false;
}

// Wrapped texts make the card taller as it gets narrower.
int AlertPlacement::cardHeight(int width) const
{
    QLayout *layout = m_card->layout();
    // Falls back to the size hint when the layout cannot give a height for a width.
    return layout && layout->hasHeightForWidth() ? layout->heightForWidth(width)
                                                 : m_card->sizeHint().height();
}

void AlertPlacement::place()
{
    const QRect area = m_backdrop->rect();
    if (m_alert->isPopover()) {
        placePopover(*m_alert->popoverAnchor());
        return;
    }
    if (m_alert->style() == AlertController::Style::alert) {
        const int height = cardHeight(alertWidth);
        // In a 390 × 844 window a 200-high alert lands at (60, 322).
        m_card->setGeometry((area.width() - alertWidth) / 2, (area.height() - height) / 2, alertWidth,
                            height);
        return;
    }
    // The sheet takes the window's width less 8 a side, at most 500: a 390-wide window gives 374.
    const int width = std::min(area.width() - 2 * sheetMargin, 500);
    const int left = (area.width() - width) / 2;
    // The bottom stops 8 above the safe area; a cancel card sits there and the main card ends 57 +
    // 8 higher.
    int bottom = area.height() - m_alert->safeAreaInsets().bottom() - sheetMargin;
    if (m_cancelCard) {
        m_cancelCard->setGeometry(left, bottom - sheetActionHeight, width, sheetActionHeight);
        bottom -= sheetActionHeight + sheetMargin;
    }
    const int height = cardHeight(width);
    m_card->setGeometry(left, bottom - height, width, height);
}

// Below the anchor, the arrow's tip on it, the card as near centred on it as the
// window's sides allow; without an arrow, centred on it as near as they allow.
void AlertPlacement::placePopover(const AlertController::PopoverAnchor &anchor)
{
    const QRect area = m_backdrop->rect();
    const QPointF spot = anchor.sourceView
                             ? QPointF(anchor.sourceView->mapTo(m_backdrop->window(), QPoint(0, 0))) +
                                   anchor.sourceRect.center()
                             : QPointF(area.center());
    // The spot is worked out in window coordinates and mapped back into the backdrop; a destroyed
    // source view falls back to the backdrop's centre.
    const QPoint tip = m_backdrop->mapFrom(m_backdrop->window(), spot.toPoint());
    const int width = std::min(popoverWidth, area.width() - 2 * popoverMargin);
    const int height = cardHeight(width);
    const auto within = [](int start, int length, int room) {
        // Clamps a start into [16, room − 16 − length]; a card too long for that range starts at
        // 16. A 304-wide card in a 390-wide window may start from 16 to 70.
        return std::clamp(start, popoverMargin, std::max(popoverMargin, room - popoverMargin - length));
    };
    const int left = within(tip.x() - width / 2, width, area.width());
    if (anchor.arrow == AlertController::PopoverArrow::none) {
        m_card->setGeometry(left, within(tip.y() - height / 2, height, area.height()), width, height);
        return;
    }
    // The card's top sits on the spot because the arrow fills its top arrowHeight pixels; the tip
    // is passed relative to the card's left.
    m_card->setGeometry(left, tip.y(), width, height);
    m_card->setArrowTipX(tip.x() - left);
}
