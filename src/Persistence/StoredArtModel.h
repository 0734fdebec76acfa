#pragma once

#include "Persistence/ImageToImageUserArtModel.h"
#include "Persistence/TextToImageUserArtModel.h"

#include <variant>

// One stored artwork of either kind, as a list that holds both kinds hands it out.
using StoredArtModel = std::variant<TextToImageUserArtModel, ImageToImageUserArtModel>;
