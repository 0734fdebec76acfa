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

// The device identifier: the keychain's, else the defaults' one, which is then copied
// into the keychain (and, when asked, told to analytics on the GUI thread) by each request
// that finds the keychain empty. None when there is neither. Asks the keychain, which may
// be slow: call it on a worker of the blocking pool.
std::optional<QString> deviceIdentifier(bool tellAnalyticsWhenCopied);

// Every header of a request, the device identifier's included. On a worker.
BackendClient::Headers headers(bool tellAnalyticsWhenCopied);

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
// context was given and is gone by then. The GUI thread only starts it: the headers (the
// keychain's answer among them) and the body are made on a worker of the blocking pool,
// the request is sent on the network thread and its reply read on a worker.
template <typename Request, typename Response>
void send(const QString &path, const Request &request, bool tellAnalyticsWhenCopied, const QObject *context,
          std::function<void(const Result<Response> &)> completion)
{
    QObject *receiver = context ? const_cast<QObject *>(context) : QCoreApplication::instance();
    auto conclude = handBack(receiver, [completion = std::move(completion)](ReplyReading<Response> read) {
        completion(resultOf<Response>(std::move(read)));
    });
    // Made here, on the caller's thread, so that the client and its network thread never
    // belong to a worker that ends.
    BackendClient *client = &BackendClient::shared();
    blockingPool()->start([client, path, request, tellAnalyticsWhenCopied, conclude]() mutable {
        JsonWriter body;
        request.write(body);
        // JSON has no form for a number that is not finite: such a request is not sent.
        if (!body.ok()) {
            conclude(std::monostate());
            return;
        }
        client->post(path, headers(tellAnalyticsWhenCopied), body.bytes(),
                     [conclude](std::optional<QByteArray> reply) mutable {
                         // Off the network thread: a reply holds megabytes of base64.
                         workerPool()->start([conclude, reply = std::move(reply)]() mutable {
                             conclude(readReply<Response>(reply));
                         });
                     });
    });
}

} // namespace BackendRequest
