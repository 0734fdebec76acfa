#pragma once

#include "Analytics/Event.h"
#include "ArtworkThumbnails.h"
#include "Common/Base/BaseViewController.h"
#include "MyCollectionViewCellDelegate.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "StoredArtModelList.h"

#include <QSet>
#include <QUuid>
#include <functional>

class CollectionView;
class CollectionViewGridLayout;
class EmptyStateView;

// The My Collection tab: every artwork the user has made and that is still stored, of both
// kinds, in a two-column grid, newest first. A tap opens the artwork's result page; its
// more button offers saving, sharing and deleting it. With nothing stored, an empty state
// leads to the Generate tab.
//
// The screen keeps no stored state of its own. It reads both stored sets when its view
// loads and again at every "StorageUpdated", on a worker thread, one reading at a time; the
// pictures come in as thumbnails at the size the cells show them (see ArtworkThumbnails).
// Every change of the list starts a generation, and each reading and each picture load
// belongs to the generation it started in: one that ends in a later generation never
// replaces what that generation shows (a reading that was overtaken reads again).
class MyCollectionViewController : public BaseViewController,
                                   public CollectionViewDataSource,
                                   public CollectionViewDelegate,
                                   public MyCollectionViewCellDelegate
{
    Q_OBJECT

public:
    // The grid, for a screen W points wide: items W/2 - 36 wide and 26 points higher than
    // wide, 26 points from the leading edge and from each other, 20 points left at the
    // trailing edge, rows 26 points apart and 48 points of room after the last.
    static constexpr qreal gridLeadingInset = 26;
    static constexpr qreal gridTrailingInset = 20;
    static constexpr qreal gridTopInset = 26;
    static constexpr qreal gridBottomInset = 48;
    static constexpr qreal gridSpacing = 26;
    // The "Source" of the events of the more sheet's actions.
    static inline const QString moreSource = QStringLiteral("My Collection More");

    // What the screen reads, on worker threads: the list of artworks and one picture as a
    // thumbnail. Tests slow them down to see what a late answer does.
    struct Loader
    {
        std::function<std::optional<StoredArtModelList>()> fetchStoredArtModels =
            &MyCollectionViewController::fetchStoredArtModels;
        ArtworkThumbnails::Reader readThumbnail = &PictureReader::readCovering;
    };

    MyCollectionViewController();
    explicit MyCollectionViewController(Loader loader);
    ~MyCollectionViewController() override;

    // Both stored sets, in the order the grid shows them, once they are read; nothing when
    // either could not be read (its file stayed busy), as nothing can be said of what it holds.
    static std::optional<StoredArtModelList> fetchStoredArtModels();

    CollectionView *myCollectionView() const { return m_myCollectionView; }
    EmptyStateView *emptyView() const { return m_emptyView; }
    const StoredArtModelList &storedArtModels() const { return m_storedArtModels; }
    ArtworkThumbnails &thumbnails() { return m_thumbnails; }
    // The size in pixels at which the cells show their pictures.
    QSize thumbnailPixelSize() const;

    // Collection view data source and delegate.
    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView &collectionView, const IndexPath &indexPath) override;

    // The more sheet of a cell's artwork, and its actions.
    void moreTapped(MyCollectionViewCell *cell) override;
    void saveToPhotos(const StoredArtModel &artModel);
    void shareArt(const StoredArtModel &artModel);
    void presentShareSheet(const QImage &image);
    void confirmDelete(const StoredArtModel &artModel);
    void deleteArt(const StoredArtModel &artModel);

protected:
    void viewDidLoad() override;

private:
    void setupCollectionView();
    void setupEmptyView();
    void updateStoredArtModels();
    void readStoredArtModels();
    void beginGeneration();
    void showStoredArtModels(StoredArtModelList artModels);
    void reloadCollection();
    void wantVisibleThumbnails();
    void scheduleThumbnailLoads();
    void showLoadedThumbnail(const QString &path, const QSize &pixelSize);
    // Reads the artwork's first picture whole on a worker and hands it (null when there is
    // none) to `done` on the GUI thread while the screen lives; a busy file is read again a
    // moment later until it is free (readWhenFree).
    void readPicture(const StoredArtModel &artModel, std::function<void(const QImage &)> done);
    void logMoreEvent(Event event);

    Loader m_loader;
    CollectionView *m_myCollectionView = nullptr;
    CollectionViewGridLayout *m_layout = nullptr;
    EmptyStateView *m_emptyView = nullptr;
    StoredArtModelList m_storedArtModels;
    ArtworkThumbnails m_thumbnails;
    // The list read last; every read and every picture load is tagged with it.
    quint64 m_generation = 0;
    bool m_hasShownArtModels = false;
    bool m_reading = false;
    bool m_thumbnailLoadsScheduled = false;
    // Artworks deleted from the grid whose removal is not stored yet: a reading meanwhile
    // still finds them, and leaves them out.
    QSet<QUuid> m_removing;
};
