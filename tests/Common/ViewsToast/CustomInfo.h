#pragma once

#include "Common/Views/InfoViewModelProtocol.h"

// A toast model of any content, as a screen with other confirmations would make.
class CustomInfo : public InfoViewModelProtocol
{
public:
    CustomInfo(const QString &title, const QString &description, bool hasCloseButton,
               std::optional<QColor> tint = std::nullopt)
        : InfoViewModelProtocol(hasCloseButton)
    {
        imageName = QStringLiteral("copyText");
        imageTintColor = tint;
        this->title = title;
        this->description = description;
    }
};
