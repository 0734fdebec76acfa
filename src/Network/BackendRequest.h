#pragma once

#include "APIErrorModel.h"
#include "BackendClient.h"
#include "Platform/Foundation/JsonWriter.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Result.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QThreadPool>
#include <variant>

// The steps that both generation services share: headers, the device identifier, the
// request body, and judging the reply by its body alone.
namespace BackendRequest {

// "Content-Type", "platform", "version" and "language", in this order.
void addCommonHeaders(BackendClient::Headers &headers);

// A request made and ready to go out.
struct Outgoing
{
    BackendClient::Headers headers;
    // None when JSON has no form for the request's numbers (one that is not finite): such
    // a request is not sent.
    std::optional<QByteArray> body;
    // The identifier the request took from the defaults and copied into the keychain, as
    // each request does that finds the keychain empty.
    std::optional<QString> copiedDeviceId;
};

// Every header of a request with `body`: "Content-Type", "platform", "version", "language",
// and "Device-ID" with the device identifier when there is one, the keychain's, else the
// defaults' one. Asks the keychain, which may be slow: call it on a worker of the blocking pool.
Outgoing outgoing(std::optional<QByteArray> body);

template <typename Request>
Outgoing outgoing(const Request &request)
{
    JsonWriter body;
    request.write(body);
    return outgoing(body.ok() ? std::optional(body.bytes()) : std::nullopt);
}

// On the GUI thread, as the request goes out: analytics learns the identifier the request
// copied into the keychain.
void tellAnalytics(const Outgoing &request);

// The text to show for a backend error record (none: the generic text).
QString errorMessage(const std::optional<APIErrorModel> &model);

// A reply as read on the worker: the reply record, the backend's error record, or neither.
template <typename Response>
using ReplyReading = std::variant<Response, APIErrorModel, std::monostate>;

template <typename Response>
ReplyReading<Response> readReply(const std::optional<QByteArray> &body)
{
    if (!body) {
        return std::monostate();
    }
    const QJsonValue json = QJsonDocument::fromJson(*body).object();
    if (auto error = APIErrorModel::fromJson(json)) {
        return *error;
    }
    if (auto response = Response::fromJson(json)) {
        return std::move(*response);
    }
    return std::monostate();
}

template <typename Response>
Result<Response> resultOf(ReplyReading<Response> reading)
{
    if (auto *response = std::get_if<Response>(&reading)) {
        return std::move(*response);
    }
    if (const auto *error = std::get_if<APIErrorModel>(&reading)) {
        return APIError::stabilityError(*error, errorMessage(*error));
    }
    return APIError::customError(errorMessage(std::nullopt));
}

// Sends the request and hands its Result to completion once, on the GUI thread, unless
// context was given and is gone by then. The request is made on a worker of the blocking
// pool (the keychain's answer among its headers) and goes out from the GUI thread: there,
// analytics is told the identifier it copied into the keychain (when `tellsAnalytics`), then
// `ready` runs (unless context is gone), and then it is posted, so that what the caller logs
// in `ready` carries that identifier. It is sent on the network thread and its reply read on
// a worker.
template <typename Request, typename Response>
void send(const QString &path, const Request &request, bool tellsAnalytics, const QObject *context,
          std::function<void()> ready, std::function<void(const Result<Response> &)> completion)
{
    QObject *receiver = context ? const_cast<QObject *>(context) : QCoreApplication::instance();
    auto conclude = handBack(receiver, [completion = std::move(completion)](ReplyReading<Response> read) {
        completion(resultOf<Response>(std::move(read)));
    });
    // Made here, on the caller's thread, so that the client and its network thread never
    // belong to a worker that ends.
    BackendClient *client = &BackendClient::shared();
    // A caller that has gone still has its request sent: only what it is told is dropped.
    runOnWorker(
        blockingPool(), QCoreApplication::instance(), [request] { return outgoing(request); },
        [client, path, tellsAnalytics, caller = QPointer<QObject>(receiver), ready = std::move(ready),
         conclude](const Outgoing &made) mutable {
            if (tellsAnalytics) {
                tellAnalytics(made);
            }
            if (caller && ready) {
                ready();
            }
            if (!made.body) {
                conclude(std::monostate());
                return;
            }
            client->post(path, made.headers, *made.body, [conclude](std::optional<QByteArray> reply) mutable {
                // Off the network thread: a reply holds megabytes of base64.
                workerPool()->start(
                    [conclude, reply = std::move(reply)]() mutable { conclude(readReply<Response>(reply)); });
            });
        });
}

} // namespace BackendRequest
