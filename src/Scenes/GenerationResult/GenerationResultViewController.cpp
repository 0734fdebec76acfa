#include "GenerationResultViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Analytics/Localization.h"
#include "Common/Extension/AlertHelpers.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/ScreenButton.h"
#include "Common/Extension/ScreenToast.h"
#include "Common/Extension/ShareSheetTexts.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/ProgressOverlayView.h"
#include "Common/Views/PromptCopyTextInfo.h"
#include "Common/Views/SeparatorView.h"
#include "Common/Views/TextBarItem.h"
#include "InfoRows/DefaultInfoView.h"
#include "InfoRows/InitImageInfoView.h"
#include "InfoRows/InlineInfoView.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Services/RatingPrompt.h"
#include "Platform/Services/ShareSheet.h"
#include "Platform/UI/Controllers/AlertController.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Records/Style.h"
#include "ResultImageView.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Shown for an image artwork stored without a strength.
constexpr double strengthWithoutValue = 35.0;

// A number as its shortest text that reads back the same, always with a decimal point:
// 0.35 as "0.35", 35 as "35.0".
QString decimalText(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_s) &&
        !text.contains(u"nan"_s)) {
        text += u".0"_s;
    }
    return text;
}

} // namespace

template <typename Art>
GenerationResultViewController<Art>::GenerationResultViewController(
    std::unique_ptr<GenerationResultViewModel<Art>> viewModel)
    : m_viewModel(std::move(viewModel))
{
    m_viewModel->delegate = this;
}

template <typename Art>
GenerationResultViewController<Art>::~GenerationResultViewController() = default;

template <typename Art>
void GenerationResultViewController<Art>::open(ViewController &opener, const Art &artModel,
                                               bool isNewGeneration)
{
    auto viewModel = std::make_unique<GenerationResultViewModel<Art>>(
        artModel, isNewGeneration, std::make_unique<TextToImageService>(),
        std::make_unique<ImageToImageService>());
    auto *navigation =
        new NavigationController(new GenerationResultViewController<Art>(std::move(viewModel)));
    navigation->setModalPresentationStyle(PresentationStyle::fullScreen);
    opener.present(navigation, true);
}

template <typename Art>
void GenerationResultViewController<Art>::viewDidLoad()
{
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
    m_contentScrollView = new StackScrollView(pictureTop, view());
    m_contentScrollView->setContentInset(QMarginsF(0, 0, 0, pageBottomInset));
    StackView *page = m_contentScrollView->stackView();

    const auto &request = m_viewModel->artModel().request;
    m_resultImageView = new ResultImageView(request.width, request.height);
    m_resultImageView->setObjectName(u"resultImage"_s);
    page->addArrangedSubview(m_resultImageView);
    refreshImage();

    m_actionsStackView = makeActionsRow();
    page->addArrangedSubview(m_actionsStackView);

    m_artInfoStackView = new StackView;
    m_artInfoStackView->setObjectName(u"artInfo"_s);
    m_artInfoStackView->setSpacing(infoSpacing);
    addInfoRows();
    page->addArrangedSubview(m_artInfoStackView, infoSideInset);
    page->setCustomSpacing(sectionSpacing, m_resultImageView);
    page->setCustomSpacing(sectionSpacing, m_actionsStackView);

    auto *layout = new AnchorLayout(view());
    layout->pin(m_contentScrollView)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::parent().bottom);
}

template <typename Art>
QWidget *GenerationResultViewController<Art>::makeActionsRow()
{
    auto *row = new QWidget;
    row->setObjectName(u"actions"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(actionSpacing));
    layout->addStretch();

    Button *regenerate = ScreenHelpers::makeCapsuleButton(
        this, localizedString(u"generationResult.regenerate"_s),
        AppColors::withAlpha(AppColors::primaryTextColor(), 0.6), [this] { m_viewModel->regenerate(); });
    regenerate->setObjectName(u"regenerateButton"_s);
    regenerate->setFixedHeight(int(actionButtonSide));
    layout->addWidget(regenerate);

    const auto addImageButton = [&](const QString &imageName, std::function<void()> action) {
        layout->addWidget(
            ScreenHelpers::makeImageButton(this, imageName, int(actionButtonSide), std::move(action)));
    };
    addImageButton(u"copy"_s, [this] {
        m_viewModel->copyPrompt();
        showInfo(PromptCopyTextInfo());
    });
    addImageButton(u"download"_s, [this] { m_viewModel->saveToGallery(); });
    addImageButton(u"share"_s, [this] { m_viewModel->shareImage(); });
    layout->addStretch();
    return row;
}

template <typename Art>
void GenerationResultViewController<Art>::addInfoRows()
{
    const auto &request = m_viewModel->artModel().request;
    const QString prompt = Prompt::firstText(request.textPrompts).value_or(QString());
    QList<QWidget *> rows{
        new DefaultInfoView({localizedString(u"generationResult.prompt"_s), prompt}),
        new InlineInfoView({localizedString(u"generationResult.style"_s),
                            Style(request.stylePreset.value_or(QString())).categoryInput().name}),
        new InlineInfoView(
            {localizedString(u"generationResult.iterations"_s), QString::number(shownIterations)}),
        new InlineInfoView({localizedString(u"generationResult.size"_s),
                            u"%1 : %2"_s.arg(request.width).arg(request.height)}),
    };
    if constexpr (GenerationResultViewModel<Art>::isImageToImage) {
        rows << new InitImageInfoView({localizedString(u"imagePicker.title"_s), request.inputImageURL(),
                                       int(request.width), int(request.height)});
        rows << new InlineInfoView({localizedString(u"imagePicker.imageStrength"_s),
                                    decimalText(request.imageStrength.value_or(strengthWithoutValue))});
    }
    for (QWidget *row : rows) {
        if (!m_artInfoStackView->arrangedSubviews().isEmpty()) {
            auto *separator = new SeparatorView(AppColors::withAlpha(AppColors::lightWhiteDarkWhite(), 0.1));
            separator->setObjectName(u"infoSeparator"_s);
            m_artInfoStackView->addArrangedSubview(separator);
        }
        m_artInfoStackView->addArrangedSubview(row);
    }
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
             if (!screen) {
                 return;
             }
             AnalyticsManager::shared().logEvent(
                 Event::artDeleted,
                 AnalyticsParameters{{u"Source"_s, GenerationResultViewModel<Art>::artPageSource}});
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
    if (!navigation) {
        return;
    }
    // Over the bar too, so nothing can be touched while a request runs.
    m_loadingView = ProgressOverlayView::showGenerating(navigation->view());
}

template <typename Art>
void GenerationResultViewController<Art>::hideLoading()
{
    if (navigationController() && m_loadingView) {
        m_loadingView->hide();
    }
}

template <typename Art>
void GenerationResultViewController<Art>::refreshImage()
{
    m_resultImageView->setImage(m_viewModel->resultImage().value_or(QImage()));
}

template <typename Art>
void GenerationResultViewController<Art>::showInfo(const InfoViewModelProtocol &model)
{
    ScreenHelpers::showToast(*this, new InfoView(nullptr, model), {}, ScreenHelpers::toastDuration, 0.0);
}

template <typename Art>
void GenerationResultViewController<Art>::presentShareSheet(const std::optional<QImage> &image)
{
    ShareSheet::shared().share(*this, image.value_or(QImage()), ShareSheetTexts::localized());
}

template <typename Art>
void GenerationResultViewController<Art>::requestStoreReview(const QString &source)
{
    QTimer::singleShot(0, this, [source] {
        RatingPrompt::shared().requestReview();
        AnalyticsManager::shared().logEvent(Event::nativeRatingPopupShown,
                                            AnalyticsParameters{{u"Source"_s, source}});
    });
}

template class GenerationResultViewController<TextToImageUserArtModel>;
template class GenerationResultViewController<ImageToImageUserArtModel>;
