/*
 * Implements both instantiations of the generation road. generate checks the running flag and the
 * daily limit, prepare builds the request on a blocking-pool worker, send hands it to the service,
 * and handleReply stores a successful reply on another worker. conclude or fail then reports to
 * the Display. m_running is set on each press and cleared at each ending, so a press in between is
 * dropped. Worker results and service callbacks are bound to m_lifetime, so they stop reaching the
 * road once it is destroyed.
 */
#include "GenerationRoad.h"

#include "Analytics/AnalyticsManager.h"
#include "GenerationEvents.h"
#include "Localization/Localization.h"
#include "Persistence/DailyRequestLimit.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/RunOnWorker.h"

using namespace Qt::StringLiterals;

namespace {

// The text for failures that carry no message of their own: an unreadable reference picture, or a
// reply that could not be stored.
QString genericMessage()
{
    return localizedString(u"request.error.somethingWentWrong"_s);
}

} // namespace

template <typename Art>
typename GenerationRoad<Art>::Options GenerationRoad<Art>::Options::generateScreen()
{
    return {Event::requestSent, Event::requestAnswered, true};
}

template <typename Art>
typename GenerationRoad<Art>::Options GenerationRoad<Art>::Options::regeneration()
{
    return {Event::regenerateRequestSent, Event::answerRegenerated, false};
}

template <typename Art>
GenerationRoad<Art>::GenerationRoad(Options options, Service &service, Display display)
    : m_options(options)
    , m_service(service)
    , m_display(std::move(display))
{}

template <typename Art>
QString GenerationRoad<Art>::type()
{
    // Fixed by the instantiation at compile time, so an image road always logs ImageToImage.
    return isImageToImage ? GenerationEvents::imageToImageType : GenerationEvents::textToImageType;
}

template <typename Art>
void GenerationRoad<Art>::generate(const StoredRequest &request)
{
    // Checked before anything else, so a press during a generation neither restarts the overlay
    // nor sends a second request.
    if (m_running) {
        return;
    }
    m_running = true;
    m_display.setLoading(true);
    // m_running stays true through the refusal delay, so presses while the overlay shows are
    // ignored too; the timer's fail call clears it.
    if (DailyRequestLimit::isDailyLimitReached()) {
        refuse();
        return;
    }
    // The worker's result reaches send only while m_lifetime lives; the request is captured by
    // value for both halves.
    runOnWorker(
        blockingPool(), &m_lifetime, [request] { return prepare(request); },
        [this, request](const Prepared &prepared) { send(request, prepared); });
}

template <typename Art>
void GenerationRoad<Art>::refuse()
{
    m_display.after(DailyRequestLimit::refusalDelay, [this] {
        fail(localizedString(u"request.error.dailyLimit"_s));
        // A last request date that was never set is logged as an empty string.
        const std::optional<QDateTime> start = GlobalVarManager::lastRequestDate.wrappedValue();
        AnalyticsManager::shared().logEvent(
            Event::dailyLimitReached,
            AnalyticsParameters{
                {u"Last Request Date"_s, start ? AnalyticsValue(*start) : AnalyticsValue(QString())}});
    });
}

template <typename Art>
typename GenerationRoad<Art>::Prepared GenerationRoad<Art>::prepare(const StoredRequest &request)
{
    if constexpr (isImageToImage) {
        // The artwork keeps the very picture that is sent: a copy of its own, made first.
        const GeneratedArtworks::PendingImageRequest pending =
            GeneratedArtworks::copyInputForSending(request);
        const ImageToImageRequest sent = ImageToImageRequest::fromStoredRequest(pending.request);
        if (!sent.initImage) {
            // The reference picture is gone or unreadable: a request without it would fail.
            GeneratedArtworks::discard(pending);
            return {pending, std::nullopt};
        }
        return {pending, sent};
    } else {
        // A text request needs no copy: the stored request itself is what the artwork keeps.
        return {request, TextToImageRequest::fromStoredRequest(request)};
    }
}

template <typename Art>
void GenerationRoad<Art>::send(const StoredRequest &stored, const Prepared &prepared)
{
    // An empty request means prepare found no readable reference picture and has already discarded
    // the copy.
    if (!prepared.request) {
        fail(genericMessage());
        return;
    }
    // Logged as the request goes out, once analytics knows the device identifier it carries.
    m_service.generate(
        *prepared.request, &m_lifetime,
        [this, stored] {
            AnalyticsManager::shared().logEvent(
                m_options.sentEvent,
                GenerationEvents::requestProperties(type(), Prompt::firstText(stored.textPrompts),
                                                    Style(stored.stylePreset.value_or(QString())),
                                                    Size(stored.width, stored.height)));
        },
        [this, sent = prepared.sent](const Result<Response> &result) { handleReply(result, sent); });
}

template <typename Art>
void GenerationRoad<Art>::handleReply(const Result<Response> &result, const Sent &sent)
{
    if (!result) {
        // The copied input of a failed image request is discarded on a worker, since that touches
        // the disk; the error reaches the screen without waiting for it.
        if constexpr (isImageToImage) {
            blockingPool()->start([sent] { GeneratedArtworks::discard(sent); });
        }
        fail(GenerationEvents::logFailure(result.reason(), type()));
        return;
    }
    // The app learns of a stored artwork in the same turn as its result, and even when the
    // road has gone meanwhile: one wake-up of the GUI thread for both.
    runOnWorker(
        blockingPool(), QCoreApplication::instance(),
        [sent, response = result.value()]() -> Stored { return GeneratedArtworks::store(sent, response); },
        [this, road = QPointer<QObject>(&m_lifetime)](const Stored &stored) {
            if (stored) {
                NotificationCenter::defaultCenter().post(NotificationCenter::storageUpdated);
            }
            // road turns null once m_lifetime is destroyed, so conclude never runs on a road that
            // is gone.
            if (road) {
                conclude(stored);
            }
        });
}

template <typename Art>
void GenerationRoad<Art>::conclude(const Stored &stored)
{
    // Success clears the flag and the overlay before showing the artwork, which is already stored
    // and announced.
    if (stored) {
        m_running = false;
        m_display.setLoading(false);
        m_display.showResult(stored.value());
        countAnswer();
        return;
    }
    fail(genericMessage());
    // The backend did answer; the generate screen counts that even when the picture it was
    // given could not be kept.
    if (stored.reason() == GeneratedArtworks::Failure::inputCopyFailed && m_options.failedInputCopyCounts) {
        countAnswer();
    }
}

template <typename Art>
void GenerationRoad<Art>::fail(const QString &message)
{
    // The flag is cleared before the Display callbacks run.
    m_running = false;
    m_display.setLoading(false);
    m_display.showError(message);
}

template <typename Art>
void GenerationRoad<Art>::countAnswer()
{
    AnalyticsManager::shared().logEvent(m_options.answeredEvent, AnalyticsParameters{{u"Type"_s, type()}});
    // Reached only after the backend answered; a refused request or a failed reply never counts
    // toward the limit.
    DailyRequestLimit::countSuccessfulRequest();
}

// The two instantiations the header declares extern; only these Art types link.
template class GenerationRoad<TextToImageUserArtModel>;
template class GenerationRoad<ImageToImageUserArtModel>;
