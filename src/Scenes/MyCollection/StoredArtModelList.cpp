/*
 * Builds the collection's display order over both stored kinds: every artwork is ranked by its
 * result's date, the ranks are sorted, and only the (kind, index) pairs are kept, each pointing
 * back into the unchanged list of its kind. indexOf then searches that order.
 */
#include "StoredArtModelList.h"

#include <algorithm>
#include <limits>
#include <tuple>

StoredArtModelList::StoredArtModelList(QList<TextToImageUserArtModel> textToImageArtModels,
                                       QList<ImageToImageUserArtModel> imageToImageArtModels)
    : m_textToImageArtModels(std::move(textToImageArtModels))
    , m_imageToImageArtModels(std::move(imageToImageArtModels))
{
    struct Ranked
    {
        qint64 date;
        QUuid id;
        Entry entry;
    };
    // A result without a readable date counts as the oldest.
    const auto dateOf = [](const StoredResponseModel &result) {
        // Mapping an invalid date to the smallest qint64 puts such results after every dated one
        // once the sort runs newest first.
        return result.date.isValid() ? result.date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    std::vector<Ranked> ranked;
    ranked.reserve(size_t(m_textToImageArtModels.size() + m_imageToImageArtModels.size()));
    for (qsizetype index = 0; index < m_textToImageArtModels.size(); ++index) {
        const TextToImageUserArtModel &art = m_textToImageArtModels.at(index);
        ranked.push_back({dateOf(art.result), art.id, {false, index}});
    }
    for (qsizetype index = 0; index < m_imageToImageArtModels.size(); ++index) {
        const ImageToImageUserArtModel &art = m_imageToImageArtModels.at(index);
        ranked.push_back({dateOf(art.result), art.id, {true, index}});
    }
    // Newest first; then by identifier, and for damaged data that repeats one, by place.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        // Swapping a and b for the date alone makes dates descend while the other keys ascend. For
        // example, dates 9 and 5 sort as 9, 5. On equal dates the smaller identifier comes first,
        // then text-to-image (false) before image-to-image, then the lower index.
        return std::tie(b.date, a.id, a.entry.isImageToImage, a.entry.index) <
               std::tie(a.date, b.id, b.entry.isImageToImage, b.entry.index);
    });
    m_order.reserve(qsizetype(ranked.size()));
    for (const Ranked &entry : ranked) {
        m_order.append(entry.entry);
    }
}

qsizetype StoredArtModelList::indexOf(const QUuid &id) const
{
    // This is a linear scan of the display order, so after removeAt the result is the shortened
    // position. If an identifier is repeated, the first match wins.
    for (qsizetype index = 0; index < size(); ++index) {
        if (this->id(index) == id) {
            return index;
        }
    }
    return -1;
}
