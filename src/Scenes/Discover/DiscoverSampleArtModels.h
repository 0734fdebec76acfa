#pragma once

#include "Persistence/TextToImageUserArtModel.h"

#include <QList>

// The 27 example artworks of the discover gallery, in their fixed order: text-to-image
// artworks filled in as if the backend had made them, with a picture bundled with the app
// ("discoverArt1" to "discoverArt27") in place of a picture file. They are made once per
// run, so within a run every call gives the same identifiers and dates. Never stored.
QList<TextToImageUserArtModel> discoverSampleArtModels();
