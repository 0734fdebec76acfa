#include "App/AppDelegate.h"
#include "Platform/UI/Theme/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Vesk"));
    QApplication::setApplicationVersion(QStringLiteral(VESK_VERSION));
    QApplication app(argc, argv);
    Fonts::load();
    AppDelegate delegate;
    delegate.didFinishLaunching();
    return app.exec();
}
