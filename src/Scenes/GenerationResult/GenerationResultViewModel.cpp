/*
 * Holds one stored artwork and its result picture for the result page, and reports to its delegate
 * through output(). The picture is read off the GUI thread, and each new read bumps a number, so
 * withResultImage() always hands on the latest one. Copy, save and share act on the model or that
 * picture, and regenerate() hands the request to a GenerationRoad. The road's callbacks drive
 * loading, errors and the new artwork, which replaces the model, starts a new read and asks for a
 * refresh. Successful results are counted, and fixed counts trigger the rating prompt.
 */
#include "GenerationResultViewModel.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "Generation/GenerationEvents.h"
#include "ImageSaver.h"
#include "Localization/Localization.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/ReadWhenFree.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/PhotoLibrary.h"
#include "Platform/UI/Animation/Animator.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

const QString ratingSource = u"Successful Result Limit"_s;

AnalyticsParameters fromArtPage()
{
    // The source is read from the text-to-image instantiation for both artwork types.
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
    , m_road(
          GenerationRoad<Art>::Options::regeneration(), regenerationService(),
          {
              [this](bool shown) { output(GenerationResultViewModelOutput::setLoading(shown)); },
              [this](const QString &message) { output(GenerationResultViewModelOutput::showError(message)); },
              [this](const Art &artwork) { showRegenerated(artwork); },
              [this](double seconds, std::function<void()> block) {
                  Animator::shared().after(seconds, &m_lifetime, std::move(block));
              },
          })
{
    // The stored translation goes back into the request, so a regeneration sends it along with the
    // prompt.
    m_artModel.request.translatedPrompt = m_artModel.result.translatedPrompt;
    readResultImage();
}

template <typename Art>
void GenerationResultViewModel<Art>::output(const GenerationResultViewModelOutput &value)
{
    // With no delegate the output is dropped.
    if (GenerationResultViewModelDelegate *receiver = delegate.get()) {
        receiver->handle(value);
    }
}

template <typename Art>
void GenerationResultViewModel<Art>::load()
{
    // Only a page opened right after a generation counts as a success; reopening a stored artwork
    // does not.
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
    // The rating prompt comes only when the new count equals one of the two thresholds exactly: a
    // stored 4 becomes 5, and the prompt shows only if 5 is one of them.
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
        // With no text prompt the clipboard is emptied, so an older copy cannot be pasted as this
        // prompt.
        clipboard->clear();
    }
    AnalyticsManager::shared().logEvent(Event::promptCopyClicked, fromArtPage());
}

template <typename Art>
void GenerationResultViewModel<Art>::readResultImage()
{
    // Each read gets a new number, which withResultImage() compares so that a reply from an older
    // read is not handed on.
    ++m_resultImageNumber;
    const QString path = m_artModel.result.artifacts.isEmpty()
                             ? QString()
                             : m_artModel.result.artifacts.first().fileURL().toLocalFile();
    m_resultImage = readWhenFree(&m_lifetime, [path] {
        // An artwork without artifacts yields an empty picture without touching the file system.
        return path.isEmpty() ? PictureReader::Picture() : PictureReader::read(path);
    });
}

template <typename Art>
void GenerationResultViewModel<Art>::withResultImage(std::function<void(const std::optional<QImage> &)> done)
{
    whenFinished(&m_lifetime, m_resultImage, [this, number = m_resultImageNumber, done](const QImage &image) {
        // A newer read started while this one ran: wait again on the newest. If a regeneration
        // moves the number from 1 to 2 before read 1 ends, the callback for 1 re-waits on read 2.
        if (number != m_resultImageNumber) {
            withResultImage(done);
            return;
        }
        // A null picture is passed on as no picture.
        done(image.isNull() ? std::nullopt : std::optional(image));
    });
}

template <typename Art>
void GenerationResultViewModel<Art>::saveToGallery()
{
    withResultImage([this](const std::optional<QImage> &image) { saveToGallery(image); });
}

template <typename Art>
void GenerationResultViewModel<Art>::saveToGallery(const std::optional<QImage> &image)
{
    if (!image) {
        // Without a picture only the failure is logged; no alert is shown.
        AnalyticsManager::shared().logEvent(Event::saveToGalleryFailed, fromArtPage());
        return;
    }
    auto saver = std::make_shared<ImageSaver>();
    saver->saveCompletedBlock = [this](std::optional<PhotoLibrary::SaveError> error) {
        // A save error is logged and shown as the generic error message; success shows the saved
        // toast.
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
    // Sharing waits for the latest picture and passes it on even when it is empty; the view falls
    // back to a null image.
    withResultImage([this](const std::optional<QImage> &image) {
        output(GenerationResultViewModelOutput::shareImage(image));
        AnalyticsManager::shared().logEvent(Event::shareClicked, fromArtPage());
    });
}

template <typename Art>
void GenerationResultViewModel<Art>::regenerate()
{
    AnalyticsManager::shared().logEvent(Event::regenarateClicked);
    // The request carries the translated prompt set in the constructor.
    m_road.generate(m_artModel.request);
}

template <typename Art>
void GenerationResultViewModel<Art>::showRegenerated(const Art &artwork)
{
    // The new artwork replaces the old, and its picture read starts before the refresh, so the
    // view's withResultImage() waits on the new read.
    m_artModel = artwork;
    readResultImage();
    output(GenerationResultViewModelOutput::refreshData());
    // Each regeneration counts as a success, whether or not the page opened after a new
    // generation.
    countSuccessfulResult();
}

// Explicit instantiations for the two artwork types.
template class GenerationResultViewModel<TextToImageUserArtModel>;
template class GenerationResultViewModel<ImageToImageUserArtModel>;
