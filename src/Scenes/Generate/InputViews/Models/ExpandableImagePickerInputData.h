#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The reference-picture picker's caption and what the user chose: the picture's file,
// when there is one, and how strongly it steers the result (0 to 1).
struct ExpandableImagePickerInputData
{
    QString title;
    std::optional<QUrl> imageURL;
    float imageStrenght = 0.35F;
};
