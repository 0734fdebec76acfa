#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// What a canvas-size tile shows: the pictures named imageName + "_selected" and
// imageName + "_deselected". The title and address are carried along, not shown.
struct ExpandableCategoryCollectionViewCellModel
{
    QString title;
    QString imageName;
    std::optional<QUrl> imageUrl;
};
