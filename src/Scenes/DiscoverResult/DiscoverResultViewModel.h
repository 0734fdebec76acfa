#pragma once

#include "Persistence/ImageToImageUserArtModel.h"
#include "Persistence/TextToImageUserArtModel.h"
#include "Platform/Foundation/WeakDelegate.h"
#include "Scenes/Generate/TryDiscoverItemDelegate.h"

// The logic of a discover example's page: hand the example to the generate screen to try
// it there, and copy its prompt.
template <typename Art>
class DiscoverResultViewModel
{
public:
    // The "Source" of the copy event.
    static inline const QString discoverArtPageSource = QStringLiteral("Discover Art Page");

    explicit DiscoverResultViewModel(Art artModel);

    // The generate screen, held weakly; trying does nothing without it.
    WeakDelegate<TryDiscoverItemDelegate> tryDiscoverItemDelegate;

    const Art &artModel() const { return m_artModel; }

    void tryDiscoverItem();
    // Puts the first prompt on the clipboard and logs the copy. Without a prompt the
    // clipboard keeps what it holds and false comes back, so nothing says it was copied.
    bool copyPrompt();

private:
    Art m_artModel;
};

extern template class DiscoverResultViewModel<TextToImageUserArtModel>;
extern template class DiscoverResultViewModel<ImageToImageUserArtModel>;
