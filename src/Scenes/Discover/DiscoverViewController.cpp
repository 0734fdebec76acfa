/*
 * Drives the Discover tab, which is one shuffled column of example cards. viewDidLoad creates the
 * view model, fills it with a shuffled copy of the sample artworks, and only then builds and pins
 * the collection view. Every data-source, delegate and preload call indexes m_viewModel->models by
 * indexPath.item, so none of them may run before viewDidLoad. Items coming into view trigger
 * picture preloads at the cell's own size. A tap opens the artwork's page full screen, with the
 * generate screen from the tabs as its try delegate. The card's copy button comes back here
 * through the cell delegate.
 */
#include "DiscoverViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/ScreenToast.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/PromptCopyTextInfo.h"
#include "Common/Views/TitleTextBarItem.h"
#include "DiscoverSampleArtModels.h"
#include "DiscoverViewControllerCell.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controllers/TabBarController.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewGridLayout.h"
#include "Records/Style.h"
#include "Scenes/DiscoverResult/DiscoverResultViewController.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"
#include "Scenes/Settings/ProfileViewController.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

// The generate screen at the root of one of the tabs, which takes over tried examples.
TryDiscoverItemDelegate *generateScreenAmong(const TabBarController *tabs)
{
    // Without a tab bar there is no generate screen, so the result page gets a null try delegate.
    if (!tabs) {
        return nullptr;
    }
    // Only each tab's root is looked at: a generate screen pushed deeper in a stack is not found,
    // and the first tab whose root is one wins.
    for (ViewController *tab : tabs->viewControllers()) {
        const auto *stack = qobject_cast<NavigationController *>(tab);
        // Tabs that are not navigation stacks, or whose stack is empty, are skipped.
        if (stack && !stack->viewControllers().isEmpty()) {
            if (auto *generate = qobject_cast<GenerateViewController *>(stack->viewControllers().first())) {
                return generate;
            }
        }
    }
    return nullptr;
}

} // namespace

// The random source is kept for the single shuffle in viewDidLoad, so a scripted one gives a fixed
// card order.
DiscoverViewController::DiscoverViewController(RandomWords random, QObject *parent)
    : BaseViewController(parent)
    , m_random(std::move(random))
{}

DiscoverViewController::~DiscoverViewController() = default;

void DiscoverViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // Made here rather than in the constructor, so viewModel() is null until the view loads.
    m_viewModel = std::make_unique<DiscoverViewControllerViewModel>();
    setLeftBarButtonItems(BarItems{TitleTextBarItem::make(TitleTextBarItem::Case::discover)});
    setRightBarButtonItems(
        BarItems{ImageBarItem::custom(u"settings"_s, AppColors::primaryTextColor(), std::nullopt,
                                      std::nullopt, [this] { settingsDidTap(); })});
    // A copy of the cached list, so shuffling it leaves the cache's order untouched.
    QList<TextToImageUserArtModel> examples = discoverSampleArtModels();
    // Shuffled once per load. Scrolling and cell reuse never reorder the cards afterwards.
    shuffleTextArtModels(examples, m_random);
    for (const TextToImageUserArtModel &example : examples) {
        m_viewModel->models.append(example);
    }
    // The collection view has to exist before layoutCollectionView pins it.
    setupCollectionView();
    layoutCollectionView();
    // With no examples the gallery is hidden rather than shown empty.
    m_discoverCollectionView->setHidden(m_viewModel->models.isEmpty());
}

// Builds a new layout on each call, which setupCollectionView hands straight to the collection
// view it creates.
CollectionViewGridLayout *DiscoverViewController::layoutSection()
{
    auto *layout = new CollectionViewGridLayout;
    layout->setColumns(1);
    // A card's height is its width times pictureHeightPerWidth plus 34 for the text lines. There
    // are 26 points above each card and 48 below the last one.
    layout->setItemAspectRatio(DiscoverViewControllerCell::pictureHeightPerWidth);
    layout->setItemExtraHeight(cardTextHeight);
    layout->setLineSpacing(cardTopInset);
    layout->setSectionInset(QMarginsF(0, cardTopInset, 0, galleryBottomInset));
    return layout;
}

void DiscoverViewController::setupCollectionView()
{
    // The collection view is a child of the screen's view.
    m_discoverCollectionView = new CollectionView(layoutSection(), view());
    m_discoverCollectionView->setObjectName(u"discoverCollectionView"_s);
    m_discoverCollectionView->registerCell<DiscoverViewControllerCell>();
    m_discoverCollectionView->setDelegate(this);
    m_discoverCollectionView->setDataSource(this);
    // Requests arrive before the cells show, which gives the loader a head start.
    connect(m_discoverCollectionView, &CollectionView::itemsComingIntoView, this,
            &DiscoverViewController::preloadPictures);
}

void DiscoverViewController::preloadPictures(const QList<IndexPath> &indexPaths)
{
    // A picture takes longer than a frame to load: cards coming near have theirs loaded
    // before they show, so none comes into sight without it.
    for (const IndexPath &indexPath : indexPaths) {
        // Taken from the item's frame passed through ScrollView::pixelRect, so the size requested
        // here matches what the card asks for at that width.
        const qreal cardWidth =
            ScrollView::pixelRect(m_discoverCollectionView->frameForItem(indexPath)).width();
        // The model is a variant, and every alternative's result carries the picture name that
        // preloadPicture reads.
        std::visit(
            [&](const auto &artwork) {
                DiscoverViewControllerCell::preloadPicture(
                    artwork.result, cardWidth, m_discoverCollectionView->devicePixelRatioF(), this);
            },
            m_viewModel->models.at(indexPath.item));
    }
}

void DiscoverViewController::layoutCollectionView()
{
    auto *layout = new AnchorLayout(view());
    // The safe area is read through a callback, so the top pin follows later changes of the
    // insets.
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    // Only the top keeps to the safe area. The sides and the bottom reach the view's edges.
    layout->pin(m_discoverCollectionView)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
}

int DiscoverViewController::numberOfItems(CollectionView &, int)
{
    // The section is ignored because the gallery has a single section.
    return int(m_viewModel->models.size());
}

CollectionViewCell *DiscoverViewController::cellForItem(CollectionView &collectionView,
                                                        const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<DiscoverViewControllerCell>(indexPath);
    if (!cell) {
        // Returns null as well when no cell can be dequeued.
        return nullptr;
    }
    std::visit(
        [cell](const auto &artwork) {
            // The card names the example's own style; its page gives the same name.
            const Style style(artwork.request.stylePreset.value_or(QString()));
            // The card shows the first prompt's text, or an empty line when there is none.
            cell->configure(artwork.result,
                            Prompt::firstText(artwork.request.textPrompts).value_or(QString()),
                            style.categoryInput().name);
        },
        m_viewModel->models.at(indexPath.item));
    // Set on every configuration because cells are reused across items.
    cell->delegate = this;
    return cell;
}

void DiscoverViewController::didSelectItem(CollectionView &, const IndexPath &indexPath)
{
    // Taken by value before presenting, so the page keeps its own copy.
    const StoredArtModel artwork = m_viewModel->models.at(indexPath.item);
    openResult(artwork);
    // The artwork's identifier is logged, and it is fixed for the run.
    const QUuid id = std::visit([](const auto &art) { return art.id; }, artwork);
    AnalyticsManager::shared().logEvent(Event::discoverArtClicked, AnalyticsParameters{{u"Id"_s, id}});
}

void DiscoverViewController::openResult(const StoredArtModel &artwork)
{
    // Dispatches on the variant, so each kind of artwork gets its own page type.
    std::visit([this](const auto &art) { presentResult(art); }, artwork);
}

template <typename Art>
void DiscoverViewController::presentResult(const Art &artwork)
{
    auto viewModel = std::make_unique<DiscoverResultViewModel<Art>>(artwork);
    // Null when no tab has a generate screen at its root.
    viewModel->tryDiscoverItemDelegate = generateScreenAmong(tabBarController());
    auto *navigation = new NavigationController(new DiscoverResultViewController<Art>(std::move(viewModel)));
    // Shown full screen and modally over the tab bar controller, inside its own navigation stack.
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(navigation, true);
}

void DiscoverViewController::copyPrompt(DiscoverViewControllerCell &cell)
{
    // A card without a prompt copies nothing, so it says nothing was copied.
    const QString prompt = cell.promptLabel()->text();
    // An empty prompt copies nothing and shows no toast, and the clipboard keeps its previous
    // text.
    if (!prompt.isEmpty()) {
        QGuiApplication::clipboard()->setText(prompt);
        ScreenHelpers::showToast(*this, new InfoView(nullptr, PromptCopyTextInfo()));
    }
    // The event is logged whenever the cell is still in the gallery, even when nothing was copied.
    if (m_discoverCollectionView->indexPathForCell(&cell)) {
        AnalyticsManager::shared().logEvent(Event::promptCopyClicked,
                                            AnalyticsParameters{{u"Source"_s, discoverPageSource}});
    }
}

void DiscoverViewController::settingsDidTap()
{
    // Opening the settings is left to the profile screen, with this screen as the one it opens
    // from.
    ProfileViewController::openSettings(*this);
}
