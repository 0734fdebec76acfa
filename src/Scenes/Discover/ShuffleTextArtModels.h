#pragma once

#include "Persistence/TextToImageUserArtModel.h"

#include <QList>
#include <functional>

// A source of random 32-bit words, each value equally likely.
using RandomWords = std::function<quint32()>;

// The system's random generator, seeded by the system.
RandomWords systemRandomWords();

// An offset from 0 to bound - 1 (bound > 0), each equally likely: words from the last,
// incomplete round of `bound` values would favour the low offsets, so they are drawn again.
quint32 uniformOffset(quint32 bound, const RandomWords &next);

// Puts the list in a random order, every order equally likely: front to back, each place
// swaps with itself or a place after it (Fisher and Yates). Lists of 0 or 1 stay as they are.
void shuffleTextArtModels(QList<TextToImageUserArtModel> &models,
                          const RandomWords &next = systemRandomWords());
