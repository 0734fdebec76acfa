#pragma once

#include "APIErrorModel.h"
#include "BackendClient.h"
#include "Platform/Foundation/JsonWriter.h"
#include "Result.h"

#include <QFutureWatcher>
#include <QJsonDocument>
#include <QPointer>
#include <QtConcurrent>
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
// context was given and is gone by then. The reply is read on a worker thread.
template <typename Request, typename Response>
void send(const QString &path, const Request &request, bool tellAnalyticsWhenCopied, const QObject *context,
          std::function<void(const Result<Response> &)> completion)
{
    BackendClient::Headers headers;
    addCommonHeaders(headers);
    if (const auto identifier = deviceIdentifier(tellAnalyticsWhenCopied)) {
        headers.append({QByteArrayLiteral("Device-ID"), identifier->toUtf8()});
    }
    JsonWriter body;
    request.write(body);
    QPointer<const QObject> receiver(context);
    const bool needsReceiver = context != nullptr;
    const auto deliver = [receiver, needsReceiver, completion](const Result<Response> &result) {
        if (!needsReceiver || receiver) {
            completion(result);
        }
    };
    if (!body.ok()) {
        // JSON has no form for a number that is not finite: such a request is not sent.
        QMetaObject::invokeMethod(
            &BackendClient::shared(),
            [deliver] { deliver(APIError::customError(errorMessage(std::nullopt))); }, Qt::QueuedConnection);
        return;
    }
    BackendClient::shared().post(path, headers, body.bytes(), [deliver](std::optional<QByteArray> reply) {
        auto *watcher = new QFutureWatcher<ReplyReading<Response>>(&BackendClient::shared());
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, deliver] {
            watcher->deleteLater();
            deliver(resultOf<Response>(watcher->result()));
        });
        watcher->setFuture(
            QtConcurrent::run([reply = std::move(reply)] { return readReply<Response>(reply); }));
    });
}

} // namespace BackendRequest
