#include "App/AppDelegate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Vesk"));
    QApplication::setApplicationVersion(QStringLiteral(VESK_VERSION));
    QApplication app(argc, argv);
    AppDelegate delegate;
    delegate.didFinishLaunching();
    return app.exec();
}
