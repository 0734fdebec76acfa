#pragma once

#include <QString>

class ViewController;

// The one-button alert with which screens report a failure.
namespace AlertHelpers {

// The localized "Warning" and "OK", each looked up once per run.
const QString &warningTitle();
const QString &okTitle();

// Presents, animated, an alert titled "Warning" with the message and an OK button that
// only closes it.
void showAlert(ViewController &screen, const QString &message);
// The alert with the generic "something went wrong" message.
void showSomethingWentWrong(ViewController &screen);

} // namespace AlertHelpers
