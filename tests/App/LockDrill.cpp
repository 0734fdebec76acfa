// vesk-lock-drill: one start's try at the data folder's lock, as the app makes it, for tests
// that start several at one moment. It says "ready" once it is set up, takes the lock when
// a line comes on standard input, says what it got ("taken", "held" or "failed <why>"), and
// holds on to it until standard input ends. Each start is held up for a moment before and
// after it locks the file, as a busy machine holds up a process, so that starts overlap in every order.

#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/DataFolderLock.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void tell(const QByteArray &line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// A moment of up to 20 ms.
void holdUp()
{
    QThread::usleep(QRandomGenerator::global()->bounded(20000));
}

} // namespace

// Stands in for the system's.
extern "C" int flock(int descriptor, int operation)
{
    holdUp();
    const int result = static_cast<int>(::syscall(SYS_flock, descriptor, operation));
    holdUp();
    return result;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vesk"));
    DataFolderLock lock(AppConfiguration::dataDirectory());
    tell("ready");
    std::string line;
    std::getline(std::cin, line);
    switch (lock.take()) {
    case DataFolderLock::Taking::taken:
        tell("taken");
        break;
    case DataFolderLock::Taking::heldElsewhere:
        tell("held");
        break;
    case DataFolderLock::Taking::busy:
        tell("busy");
        break;
    case DataFolderLock::Taking::failed:
        tell("failed " + lock.problem().toUtf8());
        break;
    }
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
