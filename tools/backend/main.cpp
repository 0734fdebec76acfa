// vesk-backend: the local stand-in for the app's backend.
// Prints the port it listens on as the first line of standard output.

#include "BackendOptions.h"
#include "BackendServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString error;
    const auto options = BackendOptions::parse(app.arguments(), &error);
    if (!options) {
        err << error << Qt::endl;
        return app.arguments().contains(QStringLiteral("--help")) ? 0 : 2;
    }
    BackendServer server(*options);
    const quint16 port = server.start();
    if (port == 0) {
        err << "vesk-backend: cannot listen on 127.0.0.1:" << options->port << Qt::endl;
        return 1;
    }
    out << port << Qt::endl;
    err << "vesk-backend: listening on http://127.0.0.1:" << port << Qt::endl;
    return app.exec();
}
