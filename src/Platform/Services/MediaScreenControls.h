#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class Button;
class QWidget;

// What the full-screen media screens (the camera and the crop screen) share: their
// text, in the size of the phone's bar buttons, and the bar's text buttons.
namespace MediaScreenControls {

QFont textFont(const QWidget *view);
Button *textButton(QWidget *parent, const QString &name, const QString &title, const QColor &color,
                   std::function<void()> action);

} // namespace MediaScreenControls
