#pragma once

#include "Common/Base/BaseViewController.h"
#include "DiscoverViewControllerCellDelegate.h"
#include "DiscoverViewControllerViewModel.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "ShuffleTextArtModels.h"

#include <memory>

class CollectionView;
class CollectionViewGridLayout;

// The Discover tab: the example artworks as a one-column gallery of cards, shuffled once
// when the screen loads. A card opens the example's page, from which it can be tried on
// the generate screen; its copy button copies the prompt. The settings open from the bar.
class DiscoverViewController : public BaseViewController,
                               public CollectionViewDataSource,
                               public CollectionViewDelegate,
                               public DiscoverViewControllerCellDelegate
{
    Q_OBJECT

public:
    // Below the cards: each card keeps this much room above itself, the last one this much
    // below it.
    static constexpr qreal cardTopInset = 26;
    static constexpr qreal galleryBottomInset = 48;
    // Under a card's picture: the room for its two text lines.
    static constexpr qreal cardTextHeight = 34;
    // The "Source" of the copy event.
    static inline const QString discoverPageSource = QStringLiteral("Discover Page");

    // `random` shuffles the cards; tests give a scripted one.
    explicit DiscoverViewController(RandomWords random = systemRandomWords(), QObject *parent = nullptr);
    ~DiscoverViewController() override;

    // From viewDidLoad() on.
    const DiscoverViewControllerViewModel *viewModel() const { return m_viewModel.get(); }
    CollectionView *discoverCollectionView() const { return m_discoverCollectionView; }

    // The gallery's one-column layout: every card as wide as the gallery.
    static CollectionViewGridLayout *layoutSection();

    // Presents the artwork's page full screen, with the generate screen among the tabs (when
    // there is one) to take it over.
    void openResult(const StoredArtModel &artwork);
    void settingsDidTap();
    void copyPrompt(DiscoverViewControllerCell &cell) override;

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    template <typename Art>
    void presentResult(const Art &artwork);
    void setupCollectionView();
    void layoutCollectionView();
    void preloadPictures(const QList<IndexPath> &indexPaths);

    RandomWords m_random;
    std::unique_ptr<DiscoverViewControllerViewModel> m_viewModel;
    CollectionView *m_discoverCollectionView = nullptr;
};
