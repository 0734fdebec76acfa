#pragma once

#include "APIErrorModel.h"
#include "BackendClient.h"
#include "Platform/Foundation/JsonWriter.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Result.h"

#include <QJsonDocument>
#include <QPointer>
#include <variant>

// The steps that both generation services share: headers, the device identifier, the
// request body, and judging the reply by its body alone.
namespace BackendRequest {

// "Content-Type", "platform", "version" and "language", in this order.
void addCommonHeaders(BackendClient::Headers &headers);

// The device identifier: the keychain's, else the defaults' one, which is then copied
// into the keychain (and, when asked, told to analytics). None when there is neither.
std::optional<QString> deviceIdentifier(bool tellAnalyticsWhenCopied);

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
// context was given and is gone by then. The body is written, and the reply read, on a
// worker thread: an image request's body holds megabytes of base64.
template <typename Request, typename Response>
void send(const QString &path, const Request &request, bool tellAnalyticsWhenCopied, const QObject *context,
          std::function<void(const Result<Response> &)> completion)
{
    BackendClient::Headers headers;
    addCommonHeaders(headers);
    if (const auto identifier = deviceIdentifier(tellAnalyticsWhenCopied)) {
        headers.append({QByteArrayLiteral("Device-ID"), identifier->toUtf8()});
    }
    QPointer<const QObject> receiver(context);
    const bool needsReceiver = context != nullptr;
    const auto deliver = [receiver, needsReceiver, completion](const Result<Response> &result) {
        if (!needsReceiver || receiver) {
            completion(result);
        }
    };
    const auto writeBody = [request]() -> std::optional<QByteArray> {
        JsonWriter body;
        request.write(body);
        // JSON has no form for a number that is not finite: such a request is not sent.
        return body.ok() ? std::optional(body.bytes()) : std::nullopt;
    };
    runOnWorker(
        &BackendClient::shared(), writeBody, [path, headers, deliver](std::optional<QByteArray> body) {
            if (!body) {
                deliver(APIError::customError(errorMessage(std::nullopt)));
                return;
            }
            BackendClient::shared().post(path, headers, *body, [deliver](std::optional<QByteArray> reply) {
                runOnWorker(
                    &BackendClient::shared(),
                    [reply = std::move(reply)] { return readReply<Response>(reply); },
                    [deliver](const ReplyReading<Response> &reading) {
                        deliver(resultOf<Response>(reading));
                    });
            });
        });
}

} // namespace BackendRequest
