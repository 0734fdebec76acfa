/*
 * Draws unbiased random offsets from 32-bit words and uses them to shuffle text-to-image art
 * models in place.
 */
#include "ShuffleTextArtModels.h"

#include <QRandomGenerator>

RandomWords systemRandomWords()
{
    return [] { return QRandomGenerator::system()->generate(); };
}

quint32 uniformOffset(quint32 bound, const RandomWords &next)
{
    constexpr quint64 words = quint64(1) << 32;
    // Computed in 64 bits so 2^32 fits. For bound 3, 2^32 % 3 is 1, so only the top word, 2^32 -
    // 1, is drawn again.
    const quint64 fairWords = words - words % bound;
    quint64 word = next();
    while (word >= fairWords) {
        word = next();
    }
    return quint32(word % bound);
}

void shuffleTextArtModels(QList<TextToImageUserArtModel> &models, const RandomWords &next)
{
    const qsizetype count = models.size();
    for (qsizetype index = 0; index + 1 < count; ++index) {
        const quint32 offset = uniformOffset(quint32(count - index), next);
        if (offset != 0) {
            models.swapItemsAt(index, index + offset);
        }
    }
}
