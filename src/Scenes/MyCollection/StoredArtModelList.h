#pragma once

#include "Persistence/StoredArtModel.h"

#include <QList>

// The stored artworks of both kinds in the order the collection shows them: newest result
// first, and artworks stored at the same moment by identifier, so that every reading of
// the same sets gives the same order. The two kinds' lists are kept as they were read
// (shared with the reader's copy, not duplicated) with the order over them.
class StoredArtModelList
{
public:
    StoredArtModelList() = default;
    StoredArtModelList(QList<TextToImageUserArtModel> textToImageArtModels,
                       QList<ImageToImageUserArtModel> imageToImageArtModels);

    qsizetype size() const { return m_order.size(); }
    bool isEmpty() const { return m_order.isEmpty(); }

    // Calls `visitor` with artwork `index` as its own kind and returns what it returns.
    template <typename Visitor>
    decltype(auto) visit(qsizetype index, Visitor &&visitor) const
    {
        const Entry entry = m_order.at(index);
        return entry.isImageToImage ? visitor(m_imageToImageArtModels.at(entry.index))
                                    : visitor(m_textToImageArtModels.at(entry.index));
    }
    StoredArtModel at(qsizetype index) const
    {
        return visit(index, [](const auto &art) { return StoredArtModel(art); });
    }
    QUuid id(qsizetype index) const
    {
        return visit(index, [](const auto &art) { return art.id; });
    }
    // The position of the artwork with this identifier; -1 when it is not in the list.
    qsizetype indexOf(const QUuid &id) const;
    void removeAt(qsizetype index) { m_order.removeAt(index); }

    QString titleAt(qsizetype index) const
    {
        return visit(index, [](const auto &art) { return title(art); });
    }
    QString picturePathAt(qsizetype index) const
    {
        return visit(index, [](const auto &art) { return picturePath(art); });
    }

    // What a cell shows of an artwork: the text of its request's first prompt (empty
    // without one), and the file of its result's first picture (empty without a picture,
    // or when the stored name is not a plain file name and so is never read).
    template <typename Art>
    static QString title(const Art &art)
    {
        return Prompt::firstText(art.request.textPrompts).value_or(QString());
    }
    template <typename Art>
    static QString picturePath(const Art &art)
    {
        return art.result.artifacts.isEmpty() ? QString()
                                              : art.result.artifacts.first().fileURL().toLocalFile();
    }
    static QString picturePath(const StoredArtModel &artModel)
    {
        return std::visit([](const auto &art) { return picturePath(art); }, artModel);
    }

private:
    struct Entry
    {
        bool isImageToImage = false;
        qsizetype index = 0; // in the list of its kind
    };

    QList<TextToImageUserArtModel> m_textToImageArtModels;
    QList<ImageToImageUserArtModel> m_imageToImageArtModels;
    QList<Entry> m_order;
};
