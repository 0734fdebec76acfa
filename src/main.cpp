#include "App/AppDelegate.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/DataFolderLock.h"
#include "Platform/Foundation/PictureMemory.h"
#include "Platform/Services/ProcessAppRelauncher.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PictureMemory::returnFreedPicturesAtOnce();
    QApplication::setApplicationName(QStringLiteral("Vesk"));
    QApplication::setApplicationVersion(QStringLiteral(VESK_VERSION));
    int status = 0;
    {
        QApplication app(argc, argv);
        // Before anything opens the data folder: a second app on it would lose what either stores.
        DataFolderLock dataFolder(AppConfiguration::dataDirectory());
        const DataFolderLock::Taking taking = dataFolder.take();
        // Made after the lock, so it is gone (everything stored) before the lock is let go.
        AppDelegate delegate;
        if (taking == DataFolderLock::Taking::failed) {
            // Going on would store nothing, and say nothing of it.
            delegate.didFindDataFolderUnusable(AppConfiguration::dataDirectory(), dataFolder.problem());
            return app.exec();
        }
        if (taking == DataFolderLock::Taking::busy) {
            delegate.didFindDataFolderBusy(AppConfiguration::dataDirectory(),
                                           DataFolderAlerts::Busy::lockFile);
            return app.exec();
        }
        if (taking == DataFolderLock::Taking::heldElsewhere) {
            // An app on another machine cannot be called from this one.
            if (dataFolder.holderMachine().isEmpty() && dataFolder.askHolderToComeForward()) {
                return 0;
            }
            delegate.didFindAppAlreadyOpen(dataFolder.holderMachine());
            return app.exec();
        }
        QObject::connect(&dataFolder, &DataFolderLock::comeForwardAsked, &delegate,
                         &AppDelegate::bringWindowForward);
        QObject::connect(&dataFolder, &DataFolderLock::lockLost, &delegate,
                         [&delegate] { delegate.didLoseDataFolderLock(AppConfiguration::dataDirectory()); });
        delegate.didFinishLaunching();
        status = app.exec();
    }
    // Only now, with every store ended, every writer flushed and the data folder free.
    ProcessAppRelauncher::startIfAsked();
    return status;
}
