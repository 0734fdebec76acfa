/*
 * Presents a more-button sheet from a screen, anchoring it as a popover only when the screen's
 * window is a tablet, then logs the tap.
 */
#include "MoreSheet.h"

#include "Analytics/AnalyticsManager.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Window/Window.h"

void MoreSheet::present(ViewController &screen, AlertController *sheet, QWidget *moreButton)
{
    // A screen that is not yet in a window gets no anchor.
    if (const Window *shownIn = screen.window();
        shownIn && shownIn->profile().kind == DeviceProfile::Kind::tablet) {
        // The arrow's tip on the middle of the button's bottom edge.
        sheet->setPopoverAnchor(
            {moreButton, QRectF(QPointF(moreButton->width() / 2.0, moreButton->height()), QSizeF(0, 0))});
    }
    screen.present(sheet, true);
    AnalyticsManager::shared().logEvent(Event::moreClicked);
}
