/*
 * Shows the stored artworks as a two-column grid. A storage notification starts a new generation
 * and a reading of the two model sets on a worker. The result, minus any artworks still being
 * deleted, becomes m_storedArtModels and reloads the grid. Cells ask ArtworkThumbnails for
 * pictures at the grid's pixel size; scrolling, and cells built without a picture, make the
 * controller want the thumbnails near the view, which arrive through showLoadedThumbnail(). The
 * more button opens a sheet whose save, share and delete actions read the full picture or remove
 * the artwork, each doing nothing once the screen is gone.
 */
#include "MyCollectionViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/MoreSheet.h"
#include "Common/Extension/ScreenShareSheet.h"
#include "Common/Extension/ScreenToast.h"
#include "Common/Views/EmptyStateView.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "Common/Views/TitleTextBarItem.h"
#include "Localization/Localization.h"
#include "MyCollectionViewCell.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/ReadWhenFree.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/PhotoLibrary.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/TabBarController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Scenes/GenerationResult/GenerationResultViewController.h"
#include "Scenes/GenerationResult/ImageSaver.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Pictures are read ahead for the cells within half a screen above and below the view.
constexpr qreal readAheadShare = 0.5;

} // namespace

// Delegates to the main constructor with a default-constructed Loader.
MyCollectionViewController::MyCollectionViewController()
    : MyCollectionViewController(Loader{})
{}

MyCollectionViewController::MyCollectionViewController(Loader loader)
    : m_loader(std::move(loader))
    , m_thumbnails(m_loader.readThumbnail)
{
    // Connected once for the screen's life; showLoadedThumbnail() itself filters by size and path.
    connect(&m_thumbnails, &ArtworkThumbnails::thumbnailLoaded, this,
            &MyCollectionViewController::showLoadedThumbnail);
}

MyCollectionViewController::~MyCollectionViewController() = default;

// Both sets must be known. If either is not, nullopt tells the caller to try again later instead
// of showing an empty grid.
std::optional<StoredArtModelList> MyCollectionViewController::fetchStoredArtModels()
{
    const auto texts = GlobalVarManager::textToImageArtModels.knownValue();
    const auto images = GlobalVarManager::imageToImageArtModels.knownValue();
    if (!texts || !images) {
        return std::nullopt;
    }
    return StoredArtModelList(texts->values(), images->values());
}

void MyCollectionViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The tab's large title takes the place of the back item.
    setLeftBarButtonItems(BarItems{TitleTextBarItem::make(TitleTextBarItem::Case::myCollection)});
    setupCollectionView();
    // The observer is registered before the first reading, so a change during that reading starts
    // a new generation and is read when the reading ends.
    NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, this,
                                                [this] { updateStoredArtModels(); });
    updateStoredArtModels();
}

void MyCollectionViewController::setupCollectionView()
{
    m_layout = new CollectionViewGridLayout;
    m_layout->setColumns(2);
    // A square picture with the title's line below it.
    m_layout->setItemAspectRatio(1.0);
    m_layout->setItemExtraHeight(MyCollectionViewCell::captionHeight);
    m_layout->setInteritemSpacing(gridSpacing);
    m_layout->setLineSpacing(gridSpacing);
    m_layout->setSectionInset(QMarginsF(gridLeadingInset, gridTopInset, gridTrailingInset, gridBottomInset));
    // The grid reads from the right in a right-to-left interface.
    m_layout->setMirrored(view()->layoutDirection() == Qt::RightToLeft);

    m_myCollectionView = new CollectionView(m_layout, view());
    m_myCollectionView->setObjectName(u"myCollectionView"_s);
    m_myCollectionView->registerCell<MyCollectionViewCell>();
    m_myCollectionView->setDataSource(this);
    m_myCollectionView->setDelegate(this);
    // Every scroll asks again for the thumbnails near the view, so the wanted list follows the
    // scroll position.
    connect(m_myCollectionView, &CollectionView::didScroll, this,
            &MyCollectionViewController::wantVisibleThumbnails);

    auto *layout = new AnchorLayout(view());
    // The grid fills the whole view, under the safe area, while the empty view below starts at the
    // safe area's top.
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    layout->pin(m_myCollectionView)
        .top(Anchor::parent().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
    setupEmptyView();
    // Given a height equal to the view's width, so the empty view is a square that starts at the
    // top of the safe area.
    layout->pin(m_emptyView)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(Anchor::parent().width);
}

void MyCollectionViewController::setupEmptyView()
{
    // Held through a QPointer, so the action does nothing once the screen is gone.
    const QPointer<MyCollectionViewController> screen(this);
    m_emptyView = new EmptyStateView({u"myCollectionEmpty"_s, localizedString(u"myCollection.emptyState"_s),
                                      localizedString(u"myCollection.emptyState.action"_s),
                                      [screen] {
                                          // Straight to the tab: no cross-fade and no
                                          // page event, as for a switch made in code.
                                          if (screen && screen->tabBarController()) {
                                              screen->tabBarController()->setSelectedIndex(0);
                                          }
                                      }},
                                     view());
    // Shown once a reading has found nothing.
    m_emptyView->hide();
}

void MyCollectionViewController::beginGeneration()
{
    // Each new list gets a new number, which both pending readings and thumbnail loads compare
    // against.
    ++m_generation;
    m_thumbnails.setGeneration(m_generation);
}

void MyCollectionViewController::updateStoredArtModels()
{
    // The generation is bumped even while a reading runs; that reading then finds a stale number
    // when it ends and reads again.
    beginGeneration();
    // One reading at a time: a change that comes while one runs is read when it ends.
    if (!m_reading) {
        readStoredArtModels();
    }
}

void MyCollectionViewController::readStoredArtModels()
{
    // m_reading stays true through the retry delay below as well, so updateStoredArtModels()
    // starts no second reading meanwhile.
    m_reading = true;
    // On the pool for work that waits: the sets' read may wait for a busy file.
    runOnWorker(blockingPool(), this, m_loader.fetchStoredArtModels,
                [this, generation = m_generation](const std::optional<StoredArtModelList> &artModels) {
                    m_reading = false;
                    // The sets changed while they were read, or the grid shows a newer list:
                    // what was read is out of date.
                    if (generation != m_generation) {
                        // Reads again at once; m_reading was just cleared and this call sets it
                        // again.
                        readStoredArtModels();
                        return;
                    }
                    // A set whose file stayed busy all the while a worker waited for it is read
                    // again a moment later: the screen never says there is nothing before it
                    // knows.
                    if (!artModels) {
                        m_reading = true;
                        QTimer::singleShot(BusyFiles::retryDelay(), this,
                                           &MyCollectionViewController::readStoredArtModels);
                        return;
                    }
                    showStoredArtModels(*artModels);
                });
}

void MyCollectionViewController::showStoredArtModels(StoredArtModelList artModels)
{
    // Artworks whose removal is still being stored are dropped from each reading, so a reading
    // that started before the removal finished cannot bring them back.
    for (const QUuid &removing : std::as_const(m_removing)) {
        if (const qsizetype index = artModels.indexOf(removing); index >= 0) {
            artModels.removeAt(index);
        }
    }
    m_storedArtModels = std::move(artModels);
    // From now on an empty list means there is nothing to show, not that nothing has been read
    // yet.
    m_hasShownArtModels = true;
    reloadCollection();
}

void MyCollectionViewController::reloadCollection()
{
    m_myCollectionView->reloadData();
    const bool empty = m_storedArtModels.isEmpty();
    // Before the first reading the grid shows and the empty view stays hidden; after it, an empty
    // list hides the grid and shows the empty view.
    m_emptyView->setVisible(empty && m_hasShownArtModels);
    m_myCollectionView->setVisible(!empty || !m_hasShownArtModels);
    // A reload may bring other artworks into view, so the wanted thumbnails are worked out again.
    wantVisibleThumbnails();
}

QSize MyCollectionViewController::thumbnailPixelSize() const
{
    // An empty size before the layout or view exists; want() then queues nothing.
    if (!m_layout || !isViewLoaded()) {
        return {};
    }
    // Item width times the device pixel ratio, rounded: a 170-point item at ratio 2 asks for 340 ×
    // 340 pixels.
    const int side = qRound(m_layout->itemSize().width() * m_myCollectionView->devicePixelRatioF());
    return {side, side};
}

void MyCollectionViewController::wantVisibleThumbnails()
{
    // A hidden grid, such as while the empty view shows, asks for nothing.
    if (!m_myCollectionView || !m_myCollectionView->isVisible()) {
        return;
    }
    const QRectF visible = m_myCollectionView->visibleContentRect();
    const qreal ahead = visible.height() * readAheadShare;
    // The visible rect grows by half its height each way: a view 800 high also looks 400 above and
    // 400 below.
    QList<IndexPath> near = m_layout->indexPathsInRect(visible.adjusted(0, -ahead, 0, ahead));
    // The cells nearest the middle of the view first.
    const auto distance = [&](const IndexPath &indexPath) {
        return std::abs(m_layout->frameForItem(indexPath).center().y() - visible.center().y());
    };
    // A stable sort keeps the layout's order for cells at equal distance, such as the two cells of
    // one row.
    std::stable_sort(near.begin(), near.end(),
                     [&](const IndexPath &a, const IndexPath &b) { return distance(a) < distance(b); });
    QStringList paths;
    for (const IndexPath &indexPath : near) {
        if (indexPath.item < m_storedArtModels.size()) {
            paths << m_storedArtModels.picturePathAt(indexPath.item);
        }
    }
    // Replaces the previous wanted list, so cells that scrolled away are not read unless their
    // load has already started.
    m_thumbnails.want(paths, thumbnailPixelSize());
}

void MyCollectionViewController::scheduleThumbnailLoads()
{
    // Once for all the cells a pass of the grid makes, after it.
    if (!m_thumbnailLoadsScheduled) {
        m_thumbnailLoadsScheduled = true;
        // A zero delay runs after the current pass of cellForItem() calls, so many cells missing a
        // picture lead to a single want.
        QTimer::singleShot(0, this, [this] {
            m_thumbnailLoadsScheduled = false;
            wantVisibleThumbnails();
        });
    }
}

void MyCollectionViewController::showLoadedThumbnail(const QString &path, const QSize &pixelSize)
{
    // A thumbnail read at another size, for example before the item width changed, is not shown.
    if (!m_myCollectionView || pixelSize != thumbnailPixelSize()) {
        return;
    }
    // Only the cells of artworks whose picture this is.
    for (const IndexPath &indexPath : m_myCollectionView->indexPathsForVisibleItems()) {
        auto *cell = qobject_cast<MyCollectionViewCell *>(m_myCollectionView->cellForItem(indexPath));
        if (cell && indexPath.item < m_storedArtModels.size() &&
            m_storedArtModels.picturePathAt(indexPath.item) == path) {
            // Several visible cells may share a picture path, so every matching cell is updated,
            // not only the first.
            cell->setPicture(m_thumbnails.thumbnail(path, pixelSize));
        }
    }
}

int MyCollectionViewController::numberOfItems(CollectionView &, int)
{
    // A single section; its index is ignored.
    return int(m_storedArtModels.size());
}

CollectionViewCell *MyCollectionViewController::cellForItem(CollectionView &collectionView,
                                                            const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<MyCollectionViewCell>(indexPath);
    // A cell for an index past the list's end is returned without content.
    if (!cell || indexPath.item >= m_storedArtModels.size()) {
        return cell;
    }
    cell->delegate = this;
    const QString path = m_storedArtModels.picturePathAt(indexPath.item);
    const QImage picture = m_thumbnails.thumbnail(path, thumbnailPixelSize());
    cell->configure(m_storedArtModels.titleAt(indexPath.item), picture);
    // Only a cell left without a picture asks for loads, and an artwork with no picture path never
    // does.
    if (picture.isNull() && !path.isEmpty()) {
        scheduleThumbnailLoads();
    }
    return cell;
}

void MyCollectionViewController::didSelectItem(CollectionView &, const IndexPath &indexPath)
{
    if (indexPath.item >= m_storedArtModels.size()) {
        return;
    }
    // visit() passes the concrete artwork type, which picks the matching result screen.
    m_storedArtModels.visit(indexPath.item, [this](const auto &art) {
        GenerationResultViewController<std::decay_t<decltype(art)>>::open(*this, art, false);
    });
    AnalyticsManager::shared().logEvent(Event::myCollectionArtClicked);
}

void MyCollectionViewController::moreTapped(MyCollectionViewCell *cell)
{
    // nullopt when there is no cell, no grid, or the grid no longer knows the cell.
    const std::optional<IndexPath> indexPath =
        cell && m_myCollectionView ? m_myCollectionView->indexPathForCell(cell) : std::nullopt;
    if (!indexPath || indexPath->item >= m_storedArtModels.size()) {
        return;
    }
    // A copy, so the actions work on this artwork even if the list changes before one is chosen.
    const StoredArtModel artModel = m_storedArtModels.at(indexPath->item);
    const QPointer<MyCollectionViewController> screen(this);
    // Each action works on the artwork as it is now, and only while the screen lives.
    const auto run = [screen, artModel](void (MyCollectionViewController::*step)(const StoredArtModel &)) {
        return [screen, artModel, step] {
            if (screen) {
                (screen->*step)(artModel);
            }
        };
    };
    auto *sheet = new AlertController(QString(), QString(), AlertController::Style::actionSheet);
    sheet->addAction({localizedString(u"myCollection.saveArt"_s), AlertController::ActionStyle::defaultStyle,
                      run(&MyCollectionViewController::saveToPhotos)});
    sheet->addAction({localizedString(u"myCollection.shareArt"_s), AlertController::ActionStyle::defaultStyle,
                      run(&MyCollectionViewController::shareArt)});
    sheet->addAction({localizedString(u"myCollection.delete"_s), AlertController::ActionStyle::destructive,
                      run(&MyCollectionViewController::confirmDelete)});
    sheet->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    // The sheet is anchored to the tapped cell's more button.
    MoreSheet::present(*this, sheet, cell->moreButton());
}

void MyCollectionViewController::readPicture(const StoredArtModel &artModel,
                                             std::function<void(const QImage &)> done)
{
    // An artwork with no picture path yields an empty Picture without touching the file system;
    // otherwise the full picture is read once its file is free.
    const QFuture<QImage> picture = readWhenFree(this, [path = StoredArtModelList::picturePath(artModel)] {
        return path.isEmpty() ? PictureReader::Picture() : PictureReader::read(path);
    });
    // done receives the image when the read finishes; both callers treat a null image as a
    // failure.
    whenFinished(this, picture, std::move(done));
}

void MyCollectionViewController::saveToPhotos(const StoredArtModel &artModel)
{
    const auto failed = [this] {
        AlertHelpers::showSomethingWentWrong(*this);
        logMoreEvent(Event::saveToGalleryFailed);
    };
    // A picture that could not be read counts as a failed save, with the same alert and event.
    readPicture(artModel, [this, failed](const QImage &picture) {
        if (picture.isNull()) {
            failed();
            return;
        }
        auto saver = std::make_shared<ImageSaver>();
        saver->saveCompletedBlock = [this, failed](std::optional<PhotoLibrary::SaveError> error) {
            // A save the library refused is a failure, never shown as a success.
            if (error) {
                failed();
                return;
            }
            ScreenHelpers::showToast(*this, new InfoView(nullptr, SaveSuccessTextInfo()));
            logMoreEvent(Event::savedToGallery);
        };
        // The completion keeps the saver alive; it is dropped with this screen.
        PhotoLibrary::shared().saveImage(
            picture, this,
            [saver](std::optional<PhotoLibrary::SaveError> error) { saver->saveCompleted(error); });
    });
}

void MyCollectionViewController::shareArt(const StoredArtModel &artModel)
{
    // Logged before the picture is read, so a share attempt is counted even when reading fails.
    logMoreEvent(Event::shareClicked);
    readPicture(artModel, [this](const QImage &picture) {
        // Nothing to share is said, rather than an empty sheet shown.
        if (picture.isNull()) {
            AlertHelpers::showSomethingWentWrong(*this);
            return;
        }
        presentShareSheet(picture);
    });
}

void MyCollectionViewController::presentShareSheet(const QImage &image)
{
    ScreenHelpers::presentShareSheet(*this, image);
}

void MyCollectionViewController::confirmDelete(const StoredArtModel &artModel)
{
    // Logged when the confirmation opens, before the user decides.
    logMoreEvent(Event::deleteClicked);
    auto *alert =
        new AlertController(AlertHelpers::warningTitle(), localizedString(u"myCollection.delete.message"_s),
                            AlertController::Style::alert);
    const QPointer<MyCollectionViewController> screen(this);
    alert->addAction({localizedString(u"myCollection.delete"_s), AlertController::ActionStyle::destructive,
                      [screen, artModel] {
                          if (screen) {
                              screen->deleteArt(artModel);
                          }
                      }});
    alert->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    // Nothing is removed until the destructive action is chosen; Cancel has no handler.
    present(alert, true);
}

void MyCollectionViewController::deleteArt(const StoredArtModel &artModel)
{
    logMoreEvent(Event::artDeleted);
    // The grid leaves the artwork out at once, and every reading until its removal is
    // stored; the reading that the removal's "StorageUpdated" starts finds the sets without it.
    const QUuid id = std::visit([](const auto &art) { return art.id; }, artModel);
    m_removing.insert(id);
    // If the grid no longer lists the artwork, nothing is reloaded, but the removal below still
    // runs.
    if (const qsizetype index = m_storedArtModels.indexOf(id); index >= 0) {
        m_storedArtModels.removeAt(index);
        // A new generation makes any reading already under way be read again, and drops thumbnail
        // loads for the old list.
        beginGeneration();
        reloadCollection();
    }
    whenFinished(this, std::visit([](const auto &art) { return GlobalVarManager::remove(art); }, artModel),
                 [this, id](const Outcome &stored) {
                     // The id leaves the removing set whether or not the removal was stored.
                     m_removing.remove(id);
                     // Not stored: the artwork stays, and shows again.
                     if (!stored) {
                         AlertHelpers::showSomethingWentWrong(*this);
                         // A fresh reading fills the grid from storage now that the id is no
                         // longer filtered out.
                         updateStoredArtModels();
                     }
                 });
}

void MyCollectionViewController::logMoreEvent(Event event)
{
    // Every event from the more sheet carries the same Source parameter.
    AnalyticsManager::shared().logEvent(event, AnalyticsParameters{{u"Source"_s, moreSource}});
}
