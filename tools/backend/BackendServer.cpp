/*
 * Serves the generation endpoints behind a BoundedTcpServer, which screens each request head
 * before the HTTP layer parses it. handleRequest copies the method, path and body into an
 * Exchange. After the configured delay, process routes and validates it, then either answers an
 * error at once or renders on a thread pool. Every answer passes through reply, which applies the
 * fault mode and logs the method, path, outcome and elapsed time to stderr.
 */
#include "BackendServer.h"

#include "ArtifactRenderer.h"
#include "BoundedTcpServer.h"
#include "GenerationRequest.h"
#include "HttpAnswer.h"

#include <QFutureWatcher>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <QtConcurrent>

BackendServer::BackendServer(const BackendOptions &options, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_options(options)
    , m_listener(new BoundedTcpServer(maximumBodySize, this))
{
    // Requests the listener refuses never reach handleRequest, so they have no Exchange clock and
    // are logged with 0 ms.
    connect(m_listener, &BoundedTcpServer::requestRefused, this,
            [](const QByteArray &method, const QByteArray &path, int status) {
                log(method, path, QByteArray::number(status), 0);
            });
}

quint16 BackendServer::start()
{
    // Only the loopback address is bound. Port 0 asks the system for a free port, which serverPort
    // then reports.
    if (!m_listener->listen(QHostAddress::LocalHost, m_options.port)) {
        return 0;
    }
    bind(m_listener);
    return m_listener->serverPort();
}

bool BackendServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // One request per connection: the HTTP server reads nothing more from this socket.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    Exchange exchange;
    // The clock starts on arrival, so logged times include the configured delay and the rendering.
    exchange.clock.start();
    // Turns the method enum into its key name, upper-cased, so that process can compare it with
    // "POST".
    exchange.method = QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(
                                     static_cast<int>(request.method())))
                          .toUpper();
    exchange.path = request.url().path().toUtf8();
    exchange.body = request.body();
    // The client may close during the delay; the QPointer then becomes null and the delayed call
    // does nothing.
    QPointer<QTcpSocket> connection(socket);
    QTimer::singleShot(m_options.delayMilliseconds, this, [this, connection, exchange] {
        if (connection) {
            process(connection, exchange);
        }
    });
    return true;
}

void BackendServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    HttpAnswer::send(socket, 404,
                     BackendError{404, QStringLiteral("not_found"), request.url().path()}.toJson());
}

void BackendServer::process(QTcpSocket *socket, const Exchange &exchange)
{
    GenerationRequest::Kind kind;
    // The path is checked before the method, so a GET to an unknown path gets 404, not 405.
    if (exchange.path == "/app/text-to-image") {
        kind = GenerationRequest::Kind::textToImage;
    } else if (exchange.path == "/app/image-to-image") {
        kind = GenerationRequest::Kind::imageToImage;
    } else {
        const BackendError error{404, QStringLiteral("not_found"),
                                 QStringLiteral("No endpoint at this path.")};
        reply(socket, exchange, error.statusCode, error.toJson());
        return;
    }
    if (exchange.method != "POST") {
        const BackendError error{405, QStringLiteral("method_not_allowed"), QStringLiteral("Use POST.")};
        reply(socket, exchange, error.statusCode, error.toJson());
        return;
    }
    auto parsed = GenerationRequest::parse(kind, exchange.body);
    if (const auto *error = std::get_if<BackendError>(&parsed)) {
        reply(socket, exchange, error->statusCode, error->toJson());
        return;
    }
    // Pictures are drawn on a worker so that the server keeps answering meanwhile.
    auto *watcher = new QFutureWatcher<QByteArray>(socket);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, socket, [this, watcher, socket, exchange] {
        watcher->deleteLater();
        reply(socket, exchange, 200, watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run(&ArtifactRenderer::reply, std::get<GenerationRequest>(std::move(parsed))));
}

void BackendServer::reply(QTcpSocket *socket, const Exchange &exchange, int status, const QByteArray &body)
{
    using Fault = BackendOptions::Fault;
    switch (m_options.fault) {
    case Fault::none:
        HttpAnswer::send(socket, status, body);
        break;
    case Fault::emptyBody:
        status = 200;
        HttpAnswer::send(socket, status, {});
        break;
    case Fault::nonJson:
        status = 200;
        HttpAnswer::send(socket, status, QByteArrayLiteral("<html><body>Service unavailable</body></html>"),
                         QByteArrayLiteral("text/html"));
        break;
    case Fault::status500:
        // Only a success becomes 500; an error status such as 400 passes through with its own
        // body.
        status = status == 200 ? 500 : status;
        HttpAnswer::send(socket, status, body);
        break;
    case Fault::dropConnection:
        // abort discards any unsent data and closes at once, so the client sees the connection end
        // with no answer.
        socket->abort();
        log(exchange.method, exchange.path, QByteArrayLiteral("dropped"), exchange.clock.elapsed());
        return;
    }
    log(exchange.method, exchange.path, QByteArray::number(status), exchange.clock.elapsed());
}

void BackendServer::log(const QByteArray &method, const QByteArray &path, const QByteArray &outcome,
                        qint64 milliseconds)
{
    QTextStream(stderr) << method << ' ' << path << ' ' << outcome << ' ' << milliseconds << " ms"
                        << Qt::endl;
}
