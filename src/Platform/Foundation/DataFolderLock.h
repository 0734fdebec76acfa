#pragma once

#include <QFuture>
#include <QLocalServer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <sys/types.h>
#include <utility>

class QLocalSocket;

// One running app per data folder. The app holds a lock file in the folder for as long
// as it runs and listens on a local channel named after the folder; a later start on the
// same folder finds the lock held and, touching nothing else in the folder, asks the
// running app over that channel to bring its window to the front. The lock is taken before
// anything else opens the folder and released only once everything the app writes there is
// written.
//
// The lock file names the app's process and machine (its host name, and its machine id,
// which a new host name leaves as it is), and the running app marks it as still held every
// refresh period. A lock is stale, and taken over, once its app on this machine is gone, or
// once nobody marked it for several periods, whichever machine wrote it: a folder restored
// from a backup, or on a drive moved after a crash, is not locked for good. How long ago a
// lock was marked is told by the folder's own clock, not this machine's: on a network drive
// the server's clock marks both. A lock marked later than the folder's now (by a machine
// whose clock runs ahead) is not stale. Whatever stands in the lock file's place that is not
// a regular file, a symbolic link included, is kept aside.
//
// When it marks the lock, the running app makes sure the file under the lock's name is
// still its own; one removed or replaced by hand it takes again, and says so (lockLost)
// when it cannot.
//
// Used on the GUI thread; the marks are made on a worker, one at a time.
class DataFolderLock : public QObject
{
    Q_OBJECT

public:
    enum class Taking
    {
        taken,
        // Another running app holds the folder.
        heldElsewhere,
        // Another program is using the lock file (a file server's lease): it stayed busy all
        // the time the start waited, and may be let go in a moment.
        busy,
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
    // After heldElsewhere: the name of the other machine whose app holds the folder, as the
    // lock file gives it, fit to be shown (printable, cut to the length of a host name);
    // empty when it is this machine's.
    QString holderMachine() const { return m_holderMachine; }
    // After failed: why, in the system's words.
    QString problem() const { return m_problem; }
    // From a start that found the folder held: asks the running app to come to the front.
    // True once it answered; it may still be starting, so this waits a few seconds for it.
    bool askHolderToComeForward();

    // "<folder>/vesk.lock"
    static QString lockFilePath(const QString &folder);
    // The files a start marks for a moment beside the lock to read the folder's clock are
    // named so, followed by random letters; a start that crashed may leave one.
    static inline const QString clockFilePrefix = QStringLiteral("vesk.lock.now-");
    // The channel's name: the same for every path that leads to the folder.
    static QString channelName(const QString &folder);

signals:
    // A later start asked for the running app's window.
    void comeForwardAsked();
    // The lock file was removed or replaced while the app ran, and the lock could not be
    // taken again: another start may be using the folder.
    void lockLost();

private:
    enum class Step
    {
        taken,
        heldElsewhere,
        busy,
        failed,
        again
    };

    // Tries the lock until it is taken, held elsewhere or failed, for a few seconds at most.
    Step lockSettled();
    // One try at the lock file as it is now.
    Step lock();
    // Whether the app that wrote the lock file still holds it, judged by what the file says
    // and by its age; failed when the folder's clock cannot be read.
    Step judge(int descriptor, bool nativeLockHeld);
    Step fail(QString problem);
    void listen();
    void refresh();
    // On a worker: marks the lock, or takes it again when the file is no longer its own.
    void mark();
    void release();
    void answer(QLocalSocket *caller);

    QString m_folder;
    std::chrono::milliseconds m_refreshPeriod;
    int m_descriptor = -1;
    // The file this start made under the lock's name, as the system knows it (device and
    // inode): found there again after another start looked at it, it is still this start's.
    std::optional<std::pair<dev_t, ino_t>> m_made;
    // Told once for each time the lock is lost.
    bool m_lost = false;
    QString m_holderMachine;
    QString m_problem;
    QTimer m_refreshTimer;
    QFuture<void> m_refreshing;
    QLocalServer m_channel;
};
