#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// What a style tile shows: its caption and the picture named imageName. The address is
// carried along but not shown.
struct CategoryCollectionViewCellModel
{
    QString title;
    QString imageName;
    std::optional<QUrl> imageUrl;
};
