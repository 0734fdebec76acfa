#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

class QLocalSocket;

// One running app per data folder. The app holds a lock file in the folder for as long
// as it runs and listens on a local channel named after the folder; a later start on the
// same folder finds the lock held and, touching nothing else in the folder, asks the
// running app over that channel to bring its window to the front. A lock left by an app
// that crashed or was killed is taken over. The lock is taken before anything else opens
// the folder and released only once everything the app writes there is written.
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
        // The lock file cannot be written (a folder the app may not write to).
        failed
    };

    explicit DataFolderLock(QString folder, QObject *parent = nullptr);
    // Releases the lock if it is held.
    ~DataFolderLock() override;

    // Takes the lock, making the folder if there is none yet, and listens for later starts.
    Taking take();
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
    // Takes the lock file, also one left by an app that is gone.
    bool lock();
    void answer(QLocalSocket *caller);

    QString m_folder;
    QLockFile m_lock;
    QLocalServer m_channel;
};
