#pragma once

#include <QColor>
#include <QString>
#include <optional>

// What an info toast shows: an icon, a title, an optional description and an optional
// close button. A plain value; the app's confirmations are its subclasses, which only
// fill the fields in.
class InfoViewModelProtocol
{
public:
    // The icon's name among the app's pictures.
    QString imageName;
    // When set, the icon and the close button are drawn as templates in this colour;
    // otherwise in their own colours.
    std::optional<QColor> imageTintColor;
    // Already localized; it may wrap over several lines.
    QString title;
    // The text under the title; empty for none.
    QString description;

    bool hasCloseButton() const { return m_hasCloseButton; }

protected:
    explicit InfoViewModelProtocol(bool hasCloseButton)
        : m_hasCloseButton(hasCloseButton)
    {}

private:
    bool m_hasCloseButton;
};
