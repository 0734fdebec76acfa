#pragma once

#include "Persistence/ImageToImageUserArtModel.h"
#include "Persistence/TextToImageUserArtModel.h"

#include <QList>
#include <variant>

// An artwork of either kind, as a card of the gallery holds it.
using DiscoverArtModel = std::variant<TextToImageUserArtModel, ImageToImageUserArtModel>;

// What the discover gallery shows: its cards, in display order.
struct DiscoverViewControllerViewModel
{
    QList<DiscoverArtModel> models;
};
