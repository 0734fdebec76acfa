#include "GenerationResultViewModel.h"

#include "Analytics/AnalyticsManager.h"
#include "Analytics/GenerationEvents.h"
#include "Analytics/Localization.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "ImageSaver.h"
#include "Persistence/DailyRequestLimit.h"
#include "Persistence/GeneratedArtworks.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Services/PhotoLibrary.h"
#include "Platform/UI/Animation/Animator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace {

const QString ratingSource = u"Successful Result Limit"_s;

AnalyticsParameters fromArtPage()
{
    return {{u"Source"_s, GenerationResultViewModel<TextToImageUserArtModel>::artPageSource}};
}

} // namespace

template <typename Art>
GenerationResultViewModel<Art>::GenerationResultViewModel(
    Art artModel, bool isNewGeneration, std::unique_ptr<TextToImageServiceProtocol> textToImageService,
    std::unique_ptr<ImageToImageServiceProtocol> imageToImageService)
    : m_artModel(std::move(artModel))
    , m_isNewGeneration(isNewGeneration)
    , m_textToImageService(std::move(textToImageService))
    , m_imageToImageService(std::move(imageToImageService))
{
    m_artModel.request.translatedPrompt = m_artModel.result.translatedPrompt;
}

template <typename Art>
void GenerationResultViewModel<Art>::output(const GenerationResultViewModelOutput &value)
{
    if (GenerationResultViewModelDelegate *receiver = delegate.get()) {
        receiver->handle(value);
    }
}

template <typename Art>
void GenerationResultViewModel<Art>::load()
{
    if (m_isNewGeneration) {
        countSuccessfulResult();
    }
    AnalyticsManager::shared().logEvent(
        Event::artPageOpened,
        AnalyticsParameters{{u"Type"_s, isImageToImage ? GenerationEvents::imageToImageType
                                                       : GenerationEvents::textToImageType}});
}

template <typename Art>
void GenerationResultViewModel<Art>::countSuccessfulResult()
{
    const qint64 count = GlobalVarManager::successfulAnswerCount.wrappedValue() + 1;
    GlobalVarManager::successfulAnswerCount.setWrappedValue(count);
    if (count == firstRatingCount || count == lastRatingCount) {
        output(GenerationResultViewModelOutput::showRateUs(ratingSource));
    }
}

template <typename Art>
void GenerationResultViewModel<Art>::copyPrompt()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (const std::optional<QString> prompt = Prompt::firstText(m_artModel.request.textPrompts)) {
        clipboard->setText(*prompt);
    } else {
        clipboard->clear();
    }
    AnalyticsManager::shared().logEvent(Event::promptCopyClicked, fromArtPage());
}

template <typename Art>
std::optional<QImage> GenerationResultViewModel<Art>::resultImage() const
{
    if (m_artModel.result.artifacts.isEmpty()) {
        return std::nullopt;
    }
    const QString path = m_artModel.result.artifacts.first().fileURL().toLocalFile();
    const QImage image = path.isEmpty() ? QImage() : QImageReader(path).read();
    return image.isNull() ? std::nullopt : std::optional(image);
}

template <typename Art>
void GenerationResultViewModel<Art>::saveToGallery()
{
    const std::optional<QImage> image = resultImage();
    if (!image) {
        AnalyticsManager::shared().logEvent(Event::saveToGalleryFailed, fromArtPage());
        return;
    }
    auto saver = std::make_shared<ImageSaver>();
    saver->saveCompletedBlock = [this](std::optional<PhotoLibrary::SaveError> error) {
        if (error) {
            AnalyticsManager::shared().logEvent(Event::saveToGalleryFailed, fromArtPage());
            output(GenerationResultViewModelOutput::showError(
                localizedString(u"request.error.somethingWentWrong"_s)));
            return;
        }
        output(GenerationResultViewModelOutput::showInfo(std::make_shared<SaveSuccessTextInfo>()));
        AnalyticsManager::shared().logEvent(Event::savedToGallery, fromArtPage());
    };
    // The completion keeps the saver alive; it is dropped with this view model.
    PhotoLibrary::shared().saveImage(
        *image, &m_lifetime,
        [saver](std::optional<PhotoLibrary::SaveError> error) { saver->saveCompleted(error); });
}

template <typename Art>
void GenerationResultViewModel<Art>::shareImage()
{
    output(GenerationResultViewModelOutput::shareImage(resultImage()));
    AnalyticsManager::shared().logEvent(Event::shareClicked, fromArtPage());
}

template <typename Art>
void GenerationResultViewModel<Art>::regenerate()
{
    AnalyticsManager::shared().logEvent(Event::regenarateClicked);
    performRegenerate();
}

template <typename Art>
void GenerationResultViewModel<Art>::performRegenerate()
{
    if (DailyRequestLimit::isDailyLimitReached()) {
        output(GenerationResultViewModelOutput::setLoading(true));
        Animator::shared().after(DailyRequestLimit::refusalDelay, &m_lifetime, [this] {
            output(GenerationResultViewModelOutput::setLoading(false));
            output(
                GenerationResultViewModelOutput::showError(localizedString(u"request.error.dailyLimit"_s)));
            const std::optional<QDateTime> start = GlobalVarManager::lastRequestDate.wrappedValue();
            AnalyticsManager::shared().logEvent(
                Event::dailyLimitReached,
                AnalyticsParameters{
                    {u"Last Request Date"_s, start ? AnalyticsValue(*start) : AnalyticsValue(QString())}});
        });
        return;
    }
    if constexpr (isImageToImage) {
        if (!regenerateImageToImage()) {
            return;
        }
    } else {
        regenerateTextToImage();
    }
    const auto &request = m_artModel.request;
    AnalyticsManager::shared().logEvent(
        Event::regenerateRequestSent,
        GenerationEvents::requestProperties(
            isImageToImage ? GenerationEvents::imageToImageType : GenerationEvents::textToImageType,
            Prompt::firstText(request.textPrompts), Style(request.stylePreset.value_or(QString())),
            Size(request.width, request.height)));
}

template <typename Art>
void GenerationResultViewModel<Art>::regenerateTextToImage()
{
    if constexpr (!isImageToImage) {
        const StoredTextRequestModel request = m_artModel.request;
        output(GenerationResultViewModelOutput::setLoading(true));
        m_textToImageService->generate(TextToImageRequest::fromStoredRequest(request), &m_lifetime,
                                       [this, request](const Result<TextToImageServiceResponse> &result) {
                                           handleRegeneratedResult(result, request);
                                       });
    }
}

template <typename Art>
bool GenerationResultViewModel<Art>::regenerateImageToImage()
{
    if constexpr (isImageToImage) {
        // The new artwork gets its own copy of the reference picture, taken as it is sent.
        const GeneratedArtworks::PendingImageRequest sent =
            GeneratedArtworks::copyInputForSending(m_artModel.request);
        const ImageToImageRequest request = ImageToImageRequest::fromStoredRequest(sent.request);
        if (!request.initImage) {
            // The artwork's reference picture is gone or unreadable: a request without it would fail.
            GeneratedArtworks::discard(sent);
            output(GenerationResultViewModelOutput::showError(
                localizedString(u"request.error.somethingWentWrong"_s)));
            return false;
        }
        output(GenerationResultViewModelOutput::setLoading(true));
        m_imageToImageService->generate(request, &m_lifetime,
                                        [this, sent](const Result<ImageToImageServiceResponse> &result) {
                                            handleRegeneratedResult(result, sent);
                                        });
    }
    return true;
}

template <typename Art>
template <typename Response, typename Sent>
void GenerationResultViewModel<Art>::handleRegeneratedResult(const Result<Response> &result, const Sent &sent)
{
    const QString type =
        isImageToImage ? GenerationEvents::imageToImageType : GenerationEvents::textToImageType;
    output(GenerationResultViewModelOutput::setLoading(false));
    if (!result.isSuccess()) {
        if constexpr (isImageToImage) {
            GeneratedArtworks::discard(sent);
        }
        output(
            GenerationResultViewModelOutput::showError(GenerationEvents::logFailure(result.error(), type)));
        return;
    }
    const auto stored = GeneratedArtworks::store(sent, result.value());
    const Art *artwork = std::get_if<Art>(&stored);
    if (!artwork) {
        output(GenerationResultViewModelOutput::showError(
            localizedString(u"request.error.somethingWentWrong"_s)));
        return;
    }
    // The page now shows, and acts on, the artwork that holds the new picture.
    m_artModel = *artwork;
    output(GenerationResultViewModelOutput::refreshData());
    countSuccessfulResult();
    AnalyticsManager::shared().logEvent(Event::answerRegenerated, AnalyticsParameters{{u"Type"_s, type}});
    DailyRequestLimit::countSuccessfulRequest();
}

template class GenerationResultViewModel<TextToImageUserArtModel>;
template class GenerationResultViewModel<ImageToImageUserArtModel>;
