/*
 * Shows one stored artwork and turns user actions into view model calls. The view model does the
 * work and answers through handle(), which shows errors, the loading overlay, toasts, the share
 * sheet and the rating prompt, or redraws the picture. The page's widgets come from ArtPageBuilder
 * in setupViews(), which viewDidLoad() runs before the view model's load(). Deleting asks first,
 * removes the artwork from storage and closes the page.
 */
#include "GenerationResultViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "ArtPageBuilder.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/ScreenShareSheet.h"
#include "Common/Extension/ScreenToast.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/ProgressOverlayView.h"
#include "Common/Views/PromptCopyTextInfo.h"
#include "Common/Views/TextBarItem.h"
#include "Localization/Localization.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Services/RatingPrompt.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "ResultImageView.h"

#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

template <typename Art>
GenerationResultViewController<Art>::GenerationResultViewController(
    std::unique_ptr<GenerationResultViewModel<Art>> viewModel)
    : m_viewModel(std::move(viewModel))
{
    // From here on every output of the view model lands in handle().
    m_viewModel->delegate = this;
}

template <typename Art>
GenerationResultViewController<Art>::~GenerationResultViewController() = default;

template <typename Art>
NavigationController *GenerationResultViewController<Art>::make(const Art &artModel, bool isNewGeneration)
{
    auto viewModel = std::make_unique<GenerationResultViewModel<Art>>(
        artModel, isNewGeneration, std::make_unique<TextToImageService>(),
        std::make_unique<ImageToImageService>());
    // The navigation controller gets a bar for the cancel, feedback and delete items.
    auto *navigation =
        new NavigationController(new GenerationResultViewController<Art>(std::move(viewModel)));
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    return navigation;
}

template <typename Art>
void GenerationResultViewController<Art>::open(ViewController &opener, const Art &artModel,
                                               bool isNewGeneration)
{
    opener.present(make(artModel, isNewGeneration), true);
}

template <typename Art>
void GenerationResultViewController<Art>::viewDidLoad()
{
    // The base class runs first; the bar items and the page are then set up, before load() can
    // send its first output.
    BaseViewController::viewDidLoad();
    setLeftBarButtonItems(BarItems{ImageBarItem::cancel()});
    setRightBarButtonItems(BarItems{
        TextBarItem::custom(localizedString(u"feedback"_s), [this] { feedbackAction(); }),
        ImageBarItem::custom(u"navBarDelete"_s, QColor(Qt::white), 44, 44, [this] { deleteResult(); })});
    setupViews();
    m_viewModel->load();
}

template <typename Art>
void GenerationResultViewController<Art>::setupViews()
{
    // The action row is regenerate, copy, download and share, in that order.
    Button *regenerate = ArtPageBuilder::makeTextAction(
        this, localizedString(u"generationResult.regenerate"_s), [this] { m_viewModel->regenerate(); });
    regenerate->setObjectName(u"regenerateButton"_s);
    const ArtPageBuilder::Page page = ArtPageBuilder::build(
        view(), m_viewModel->artModel().request,
        {regenerate,
         ArtPageBuilder::makeImageAction(this, u"copy"_s,
                                         [this] {
                                             // The toast follows the copy at once, without waiting
                                             // on the view model.
                                             m_viewModel->copyPrompt();
                                             showInfo(PromptCopyTextInfo());
                                         }),
         ArtPageBuilder::makeImageAction(this, u"download"_s, [this] { m_viewModel->saveToGallery(); }),
         ArtPageBuilder::makeImageAction(this, u"share"_s, [this] { m_viewModel->shareImage(); })});
    // The page's widgets are kept for the public accessors.
    m_contentScrollView = page.contentScrollView;
    m_resultImageView = page.resultImageView;
    m_actionsStackView = page.actionsStackView;
    m_artInfoStackView = page.artInfoStackView;
    // Starts filling the picture; it appears once the view model has read it.
    refreshImage();
}

template <typename Art>
void GenerationResultViewController<Art>::handle(const GenerationResultViewModelOutput &output)
{
    using Case = GenerationResultViewModelOutput::Case;
    switch (output.kind) {
    case Case::showError:
        AlertHelpers::showAlert(*this, output.errorMessage);
        break;
    case Case::setLoading:
        output.shouldShow ? showLoading() : hideLoading();
        break;
    case Case::shareImage:
        // After the current work, as the phone schedules it on the main queue.
        QTimer::singleShot(0, this, [this, image = output.image] { presentShareSheet(image); });
        break;
    case Case::showInfo:
        // An info output without a model shows nothing.
        if (output.infoModel) {
            showInfo(*output.infoModel);
        }
        break;
    case Case::showRateUs:
        requestStoreReview(output.source);
        break;
    case Case::refreshData:
        refreshImage();
        break;
    }
}

template <typename Art>
void GenerationResultViewController<Art>::cancelBarButtonTapped()
{
    AnalyticsManager::shared().logEvent(Event::artPageClosed);
    BaseViewController::cancelBarButtonTapped();
}

template <typename Art>
void GenerationResultViewController<Art>::deleteResult()
{
    // deleteClicked is logged on the tap; artDeleted only once the user confirms.
    AnalyticsManager::shared().logEvent(
        Event::deleteClicked,
        AnalyticsParameters{{u"Source"_s, GenerationResultViewModel<Art>::artPageSource}});
    auto *alert =
        new AlertController(AlertHelpers::warningTitle(), localizedString(u"myCollection.delete.message"_s),
                            AlertController::Style::alert);
    const QPointer<BaseViewController> screen(this);
    alert->addAction(
        {localizedString(u"myCollection.delete"_s), AlertController::ActionStyle::destructive,
         [this, screen] {
             // The alert may outlive the page; once the page is gone, confirming does nothing.
             if (!screen) {
                 return;
             }
             AnalyticsManager::shared().logEvent(
                 Event::artDeleted,
                 AnalyticsParameters{{u"Source"_s, GenerationResultViewModel<Art>::artPageSource}});
             // The artwork is removed from storage before the page closes, through a copy of the
             // view model's model.
             GlobalVarManager::remove(Art(m_viewModel->artModel()));
             dismiss(true);
         }});
    alert->addAction({localizedString(u"Cancel"_s), AlertController::ActionStyle::cancel, {}});
    present(alert, true);
}

template <typename Art>
void GenerationResultViewController<Art>::showLoading()
{
    NavigationController *navigation = navigationController();
    // Without a navigation controller no overlay is shown, and hideLoading() then has nothing to
    // hide.
    if (!navigation) {
        return;
    }
    // Over the bar too, so nothing can be touched while a request runs.
    m_loadingView = ProgressOverlayView::showGenerating(navigation->view());
}

template <typename Art>
void GenerationResultViewController<Art>::hideLoading()
{
    // The overlay is only hidden, not released; the next showLoading() replaces it.
    if (navigationController() && m_loadingView) {
        m_loadingView->hide();
    }
}

template <typename Art>
void GenerationResultViewController<Art>::refreshImage()
{
    // The image view is held by a guarded pointer because the callback can come after the page is
    // gone; a missing picture clears the view.
    m_viewModel->withResultImage([view = QPointer(m_resultImageView)](const std::optional<QImage> &image) {
        if (view) {
            view->setImage(image.value_or(QImage()));
        }
    });
}

template <typename Art>
void GenerationResultViewController<Art>::showInfo(const InfoViewModelProtocol &model)
{
    ScreenHelpers::showToast(*this, new InfoView(nullptr, model), {}, ScreenHelpers::toastDuration, 0.0);
}

template <typename Art>
void GenerationResultViewController<Art>::presentShareSheet(const std::optional<QImage> &image)
{
    // With no picture, a null image is handed to the share sheet.
    ScreenHelpers::presentShareSheet(*this, image.value_or(QImage()));
}

template <typename Art>
void GenerationResultViewController<Art>::requestStoreReview(const QString &source)
{
    // Deferred to the next turn of the event loop and dropped if the page is destroyed first; the
    // event carries the source given by the view model.
    QTimer::singleShot(0, this, [source] {
        RatingPrompt::shared().requestReview();
        AnalyticsManager::shared().logEvent(Event::nativeRatingPopupShown,
                                            AnalyticsParameters{{u"Source"_s, source}});
    });
}

// Explicit instantiations for the two artwork types the header declares extern.
template class GenerationResultViewController<TextToImageUserArtModel>;
template class GenerationResultViewController<ImageToImageUserArtModel>;
