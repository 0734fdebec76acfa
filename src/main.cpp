#include "App/AppDelegate.h"
#include "Platform/Foundation/PictureMemory.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PictureMemory::returnFreedPicturesAtOnce();
    QApplication::setApplicationName(QStringLiteral("Vesk"));
    QApplication::setApplicationVersion(QStringLiteral(VESK_VERSION));
    QApplication app(argc, argv);
    AppDelegate delegate;
    delegate.didFinishLaunching();
    return app.exec();
}
