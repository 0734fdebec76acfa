#pragma once

#include "Persistence/StoredArtModel.h"

#include <QList>

// What the discover gallery shows: its cards, in display order.
struct DiscoverViewControllerViewModel
{
    QList<StoredArtModel> models;
};
