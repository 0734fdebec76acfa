// vesk (the restart drill): the app's own start and end around the restart that a new
// language asks for, with a store held open at that moment. Built under the app's name so
// that it may start itself again. Its files live in VESK_DRILL_FOLDER, apart from the
// data folder.
//
// First start: launches the app, stores an artwork ("stored <id>" on standard output) and,
// while the store's picture waits before its sync to the disk (the artwork's record not
// written yet), asks for the restart ("restarting"); the sync goes on once the file "go" appears. The start
// that follows takes the data folder and writes to the file "report" its process id ("pid <n>") and what it
// found: "read <ids>", or "held" when the folder was still taken.

#include "App/AppDelegate.h"
#include "Generation/GenerationRequests.h"
#include "Persistence/GeneratedArtworks.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/DataFolderLock.h"
#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/JsonForm.h"
#include "Platform/Services/AppRelauncher.h"
#include "Platform/Services/ProcessAppRelauncher.h"
#include "TestPictures.h"

#include <QApplication>
#include <QDir>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString drillFile(const char *name)
{
    return QDir(qEnvironmentVariable("VESK_DRILL_FOLDER")).filePath(QLatin1String(name));
}

void tell(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

std::atomic<bool> restartAsked = false;

// A picture of the store being written: the store has not reached its set yet.
bool isPictureBeingWritten(int descriptor)
{
    const QFileInfo file(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor)));
    return file.dir().dirName() == QStringLiteral("Results") &&
           file.fileName().contains(DurableFile::temporarySuffix);
}

// Written whole under its name, with this process's id, so a test can wait for its end.
void report(const QByteArray &found)
{
    QFile file(drillFile("report.partial"));
    file.open(QIODevice::WriteOnly);
    file.write("pid " + QByteArray::number(QCoreApplication::applicationPid()) + '\n' + found + '\n');
    file.close();
    file.rename(drillFile("report"));
}

} // namespace

// Stands in for the system's: the store's picture waits here, as on a slow disk.
extern "C" int fsync(int descriptor)
{
    if (isPictureBeingWritten(descriptor) && !restartAsked.exchange(true)) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
            tell(QStringLiteral("restarting"));
            AppRelauncher::shared().relaunch();
        });
        while (!QFile::exists(drillFile("go"))) {
            QThread::msleep(2);
        }
    }
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

int main(int argc, char *argv[])
{
    // The first start leaves its mark; any later one is the restart.
    QFile started(drillFile("started"));
    const bool restarted = started.exists();
    if (!restarted) {
        started.open(QIODevice::WriteOnly);
        started.close();
    }
    int status = 0;
    {
        QApplication app(argc, argv);
        DataFolderLock dataFolder(AppConfiguration::dataDirectory());
        if (dataFolder.take() != DataFolderLock::Taking::taken) {
            report("held");
            return 1;
        }
        if (restarted) {
            QStringList ids;
            for (const TextToImageUserArtModel &artwork :
                 GlobalVarManager::textToImageArtModels.wrappedValue()) {
                ids << JsonForm::fromUuid(artwork.id);
            }
            report("read " + ids.join(QLatin1Char(' ')).toUtf8());
            return 0;
        }
        AppDelegate delegate;
        delegate.didFinishLaunching();
        QThreadPool::globalInstance()->start([] {
            const ImageResponseModel picture{
                QString::fromLatin1(TestPictures::bytesOf(TestPictures::noise(64, 64)).toBase64()), 1,
                ImageResponseModel::FinishReason::success};
            const auto stored =
                GeneratedArtworks::store(GenerationRequests::text(QStringLiteral("a red kite"),
                                                                  Style(Style::noStyle), Size(Size::size1_1)),
                                         TextToImageServiceResponse{{picture}, std::nullopt});
            if (stored) {
                tell(QStringLiteral("stored ") + JsonForm::fromUuid(stored.value().id));
            }
        });
        status = app.exec();
    }
    ProcessAppRelauncher::startIfAsked();
    return status;
}
