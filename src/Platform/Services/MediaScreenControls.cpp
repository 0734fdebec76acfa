/*
 * Builds the bar buttons the media screens share. Each one takes the parent's font at 17 pixels,
 * whatever size that font had, and gets the given name, title, colour and action.
 */
#include "MediaScreenControls.h"

#include "Platform/UI/Controls/Button.h"

namespace {

constexpr int textSize = 17;

} // namespace

QFont MediaScreenControls::textFont(const QWidget *view)
{
    QFont font = view->font();
    font.setPixelSize(textSize);
    return font;
}

Button *MediaScreenControls::textButton(QWidget *parent, const QString &name, const QString &title,
                                        const QColor &color, std::function<void()> action)
{
    auto *button = new Button(parent);
    button->setObjectName(name);
    button->setTitle(title);
    button->setTitleColor(color);
    button->setFont(textFont(parent));
    button->setAction(std::move(action));
    return button;
}
