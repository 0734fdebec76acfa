#pragma once

#include <QFuture>
#include <QLocalServer>
#include <QObject>
#include <QTimer>
#include <chrono>

class QLocalSocket;

// One running app per data folder. The app holds a lock file in the folder for as long
// as it runs and listens on a local channel named after the folder; a later start on the
// same folder finds the lock held and, touching nothing else in the folder, asks the
// running app over that channel to bring its window to the front. The lock is taken before
// anything else opens the folder and released only once everything the app writes there is
// written.
//
// The lock file names the app's process and machine, and the running app marks it as still
// held every refresh period. A lock is stale, and taken over, once its app on this machine is
// gone, or once nobody marked it for several periods, whichever machine wrote it: a folder
// restored from a backup, or on a drive moved after a crash, is not locked for good. Whatever
// stands in the lock file's place that is not a regular file is kept aside.
//
// Used on the GUI thread.
class DataFolderLock : public QObject
{
    Q_OBJECT

public:
    enum class Taking
    {
        taken,
        // Another running app holds the folder.
        heldElsewhere,
        // The folder cannot be locked: it cannot be made, written, or the disk is full.
        failed
    };

    // Marking the lock costs one change of its file's time.
    static constexpr std::chrono::milliseconds defaultRefreshPeriod = std::chrono::seconds(30);
    // A few periods, so that a busy machine or a slow network drive that marks late is still
    // found running.
    static constexpr int stalePeriods = 4;

    explicit DataFolderLock(QString folder, std::chrono::milliseconds refreshPeriod = defaultRefreshPeriod,
                            QObject *parent = nullptr);
    // Releases the lock if it is held.
    ~DataFolderLock() override;

    // Takes the lock, making the folder if there is none yet, and listens for later starts.
    Taking take();
    // After heldElsewhere: the name of the other machine whose app holds the folder; empty
    // when it is this machine's.
    QString holderMachine() const { return m_holderMachine; }
    // After failed: why, in the system's words.
    QString problem() const { return m_problem; }
    // From a start that found the folder held: asks the running app to come to the front.
    // True once it answered; it may still be starting, so this waits a few seconds for it.
    bool askHolderToComeForward();

    // "<folder>/vesk.lock"
    static QString lockFilePath(const QString &folder);
    // The channel's name: the same for every path that leads to the folder.
    static QString channelName(const QString &folder);

signals:
    // A later start asked for the running app's window.
    void comeForwardAsked();

private:
    enum class Step
    {
        taken,
        heldElsewhere,
        failed,
        again
    };

    // One try at the lock file as it is now.
    Step lock();
    // Whether the app that wrote the lock file still holds it, judged by what the file says.
    bool isHeldByItsWriter(int descriptor, bool nativeLockHeld);
    Step fail(QString problem);
    void refresh();
    void release();
    void answer(QLocalSocket *caller);

    QString m_folder;
    std::chrono::milliseconds m_refreshPeriod;
    int m_descriptor = -1;
    QString m_holderMachine;
    QString m_problem;
    QTimer m_refreshTimer;
    QFuture<void> m_refreshing;
    QLocalServer m_channel;
};
