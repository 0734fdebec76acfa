#pragma once

#include "Analytics/Event.h"
#include "Network/ImageToImageServiceProtocol.h"
#include "Network/TextToImageServiceProtocol.h"
#include "Persistence/GeneratedArtworks.h"

#include <QObject>
#include <functional>

// The road of one generation, from the press to a stored artwork, for every screen that
// generates (the generate screen, and the result page when it regenerates): the daily
// limit, the reference picture's copy, the request, sending it, storing the reply's
// pictures and record, counting the generation, the analytics events, and the outcome.
// The screens only show what the road tells them.
//
// Nothing slow runs on the GUI thread: the request is built (an image request's picture
// read, fitted, encoded and copied) and the reply stored on workers of the blocking pool,
// as both wait for disk syncs, and the loading overlay shows at once. Each press sends one request. A reply
// becomes an artwork only once its pictures and record are on the disk; a store that fails ends in the
// generic message and counts nothing.
template <typename Art>
class GenerationRoad
{
public:
    static constexpr bool isImageToImage = std::is_same_v<Art, ImageToImageUserArtModel>;
    using StoredRequest = typename Art::RequestType;
    using Service =
        std::conditional_t<isImageToImage, ImageToImageServiceProtocol, TextToImageServiceProtocol>;

    // Where the generate screen and the result page's regeneration differ.
    struct Options
    {
        Event sentEvent;     // logged as the request goes out
        Event answeredEvent; // logged once a successful reply is handled
        // Whether a successful image reply whose reference picture could not be kept for an
        // artwork still counts toward the daily limit and is logged as answered. It is not
        // stored either way, and the user sees the generic message.
        bool failedInputCopyCounts;

        // requestSent, requestAnswered; a failed copy counts (the backend did make the picture).
        static Options generateScreen();
        // regenerateRequestSent, answerRegenerated; a failed copy counts nothing.
        static Options regeneration();
    };

    // What the screen shows, each on the GUI thread.
    struct Display
    {
        std::function<void(bool shown)> setLoading;
        std::function<void(const QString &message)> showError;
        // Where the result shows: the new artwork, stored and announced by then.
        std::function<void(const Art &artwork)> showResult;
        // Runs `block` after `seconds` (the screen's timer, which tests can make instant).
        std::function<void(double seconds, std::function<void()> block)> after;
    };

    GenerationRoad(Options options, Service &service, Display display);

    // One press: refused by the daily limit (the overlay for two seconds, then the limit's
    // message), else sends the request and stores its reply. Returns at once. A press
    // while a generation is on its way is ignored.
    void generate(const StoredRequest &request);
    bool isRunning() const { return m_running; }

private:
    using Sent = std::conditional_t<isImageToImage, GeneratedArtworks::PendingImageRequest, StoredRequest>;
    using Request = std::conditional_t<isImageToImage, ImageToImageRequest, TextToImageRequest>;
    using Response =
        std::conditional_t<isImageToImage, ImageToImageServiceResponse, TextToImageServiceResponse>;
    using Stored = Produced<Art, GeneratedArtworks::Failure>;
    // A request ready to go: what the artwork will keep, and what is sent (nothing when the
    // reference picture cannot be read).
    struct Prepared
    {
        Sent sent;
        std::optional<Request> request;
    };

    static Prepared prepare(const StoredRequest &request);
    void refuse();
    void send(const StoredRequest &stored, const Prepared &prepared);
    void handleReply(const Result<Response> &result, const Sent &sent);
    void conclude(const Stored &stored);
    // The end of a road: the overlay goes, then the message.
    void fail(const QString &message);
    void countAnswer();
    static QString type();

    Options m_options;
    Service &m_service;
    Display m_display;
    bool m_running = false;
    // Workers' results and replies reach the road only while it lives.
    QObject m_lifetime;
};

extern template class GenerationRoad<TextToImageUserArtModel>;
extern template class GenerationRoad<ImageToImageUserArtModel>;
