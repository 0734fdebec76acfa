/*
 * Builds the discover example page for either art kind. viewDidLoad adds the cancel item and has
 * ArtPageBuilder build the page from the example's request, with the try and copy actions wired to
 * the view model. It then loads the example's first picture into the built image view. The
 * controller owns its view model and keeps plain pointers to the views the builder made, for the
 * accessors.
 */
#include "DiscoverResultViewController.h"

#include "Common/Extension/ScreenToast.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/PromptCopyTextInfo.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Images/AssetImageLoader.h"
#include "Scenes/GenerationResult/ArtPageBuilder.h"
#include "Scenes/GenerationResult/ResultImageView.h"

using namespace Qt::StringLiterals;

template <typename Art>
DiscoverResultViewController<Art>::DiscoverResultViewController(
    std::unique_ptr<DiscoverResultViewModel<Art>> viewModel)
    : m_viewModel(std::move(viewModel))
{}

template <typename Art>
DiscoverResultViewController<Art>::~DiscoverResultViewController() = default;

template <typename Art>
void DiscoverResultViewController<Art>::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setLeftBarButtonItems(BarItems{ImageBarItem::cancel()});
    setupViews();
}

template <typename Art>
void DiscoverResultViewController<Art>::setupViews()
{
    Button *tryButton = ArtPageBuilder::makeTextAction(this, localizedString(u"discoverResult.try"_s),
                                                       [this] { tryTapped(); });
    // The object name lets the button be found by name, for example with findChild.
    tryButton->setObjectName(u"tryButton"_s);
    const ArtPageBuilder::Page page = ArtPageBuilder::build(
        view(), m_viewModel->artModel().request,
        {tryButton, ArtPageBuilder::makeImageAction(this, u"copy"_s, [this] { copyTapped(); })});
    // Only the builder knows the layout; these pointers are what the accessors return.
    m_contentScrollView = page.contentScrollView;
    m_resultImageView = page.resultImageView;
    m_actionsStackView = page.actionsStackView;
    m_artInfoStackView = page.artInfoStackView;

    const QList<StoredImageModel> &pictures = m_viewModel->artModel().result.artifacts;
    // With no artifacts the name stays a null QString and is passed on as is.
    const QString imageName = pictures.isEmpty() ? QString() : pictures.first().imageName;
    // The callback captures the image view pointer, not the controller, and shows whatever image
    // the loader hands back.
    AssetImageLoader::load(m_resultImageView, imageName, QSize(), view()->devicePixelRatioF(),
                           [picture = m_resultImageView](const QImage &image) { picture->setImage(image); });
}

template <typename Art>
void DiscoverResultViewController<Art>::tryTapped()
{
    m_viewModel->tryDiscoverItem();
}

template <typename Art>
void DiscoverResultViewController<Art>::copyTapped()
{
    // The toast shows only when a prompt was really copied; copyPrompt logs the tap either way.
    if (m_viewModel->copyPrompt()) {
        ScreenHelpers::showToast(*this, new InfoView(nullptr, PromptCopyTextInfo()));
    }
}

// These explicit instantiations match the extern declarations in the header, so the template
// bodies are compiled only here.
template class DiscoverResultViewController<TextToImageUserArtModel>;
template class DiscoverResultViewController<ImageToImageUserArtModel>;
