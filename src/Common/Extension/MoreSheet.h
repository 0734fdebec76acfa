#pragma once

class AlertController;
class QWidget;
class ViewController;

// The action sheet of a list item's more button: the screen presents it, on a tablet as
// a popover pointing up at the button, and logs that the button was tapped once it is up.
namespace MoreSheet {

void present(ViewController &screen, AlertController *sheet, QWidget *moreButton);

} // namespace MoreSheet
