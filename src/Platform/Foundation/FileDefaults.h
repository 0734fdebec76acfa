#pragma once

#include "Defaults.h"

#include <QHash>
#include <QMutex>
#include <QPromise>
#include <QSet>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The defaults in a folder, each key's value in a file of its own ("<key>.value", the key
// percent-encoded) in Qt's data stream form, so data blobs round-trip byte for byte. A
// key's file is read when the key is first used; from then on the key lives in memory.
// One writer thread writes the changed keys in the order the writes were asked for, each
// durably (DurableFile): a crash leaves every key as it was before or after a write, and
// a small setting never rewrites the artwork sets.
//
// Nothing that cannot be read is destroyed: a key file that cannot be read (damaged, cut
// short, empty, not open to this user, a folder, or holding a kind of value the app never
// stores) counts as no value and is moved aside ("<file>.unreadable.<n>", AsideName) before
// the key is written again; the other keys read as ever. A key file that is busy (another
// process holds a lease on it) is waited for as long as the reading thread may (BusyFiles);
// one still busy then was never read, so it is not damaged either: its key counts as no
// value for now and is read again at its next use, and its file is neither kept aside nor
// written over meanwhile (a value set while it was unread is dropped once it is read). A
// change waits on the writer for the read and is made to what was read. What a value's reader
// could not read is kept aside in one piece per reading under the key "<key>.unreadable.<n>",
// its number one more than any such key's so far. The former single defaults file, when
// there is one, is read once: its values become the values of the keys that have no file
// yet, and once they are written it is moved aside as "<file>.migrated.<n>" (as
// "<file>.unreadable.<n>" when it cannot be read; while it is busy, the keys without a file
// are as busy as it is, for the run).
//
// No read waits for a file: the lock that reads take is never held while one is read or
// written.
class FileDefaults : public Defaults
{
public:
    explicit FileDefaults(const QString &folder, const QString &formerFile = {});
    // Finishes the writes asked for.
    ~FileDefaults() override;

    QVariant object(const QString &key) const override;
    QFuture<Outcome> setObject(const QString &key, const QVariant &value) override;
    QFuture<Outcome> removeObject(const QString &key) override;
    void registerDefaults(const QVariantMap &defaults) override;
    Decoded decodedObject(const QString &key, const void *kind, const Reader &read) override;
    QFuture<Outcome> setDecodedObject(const QString &key, const void *kind,
                                      const Replacement &replacement) override;
    QFuture<Outcome> changeDecodedObject(const QString &key, const void *kind, const Reader &read,
                                         Change change) override;
    bool isBusy(const QString &key) const override;
    QStringList keys() const override;
    std::optional<QList<QVariant>> everythingStored() const override;
    QStringList keptAsideFiles() const override;
    void synchronize() override;

    // The file that holds a key's value.
    QString fileOf(const QString &key) const;

    // The standard store's folder in the data folder, and the single file it replaced.
    static QString standardFolder();
    static QString formerStandardFile();

private:
    struct Entry
    {
        bool loaded = false;
        QVariant value; // invalid: no value
        const void *kind = nullptr;
        Decoded decoded;
        // What the reader of `value` could not read; kept aside before `value` is replaced.
        QVariant unreadable;
        // Kept-aside keys made from this key's values that are not on the disk yet: they are
        // written before this key's file is replaced.
        QStringList asidePending;
        quint64 generation = 0;
        // The key's file on the disk: whether it was read (else it is looked at before it
        // is replaced), and whether it could not be read as a value.
        bool fileChecked = false;
        bool fileUnreadable = false;
        bool fileReadFailed = false;
        // The file stayed busy when the key was last read, so the value it holds was never
        // seen and nothing may take its place: the key is read again at its next use.
        bool busy = false;
    };
    struct Job
    {
        std::function<Outcome()> work;
        QPromise<Outcome> promise;
    };

    // The key's entry, read from its file when it was not, or when its file was busy.
    Entry &loadedEntry(const QString &key, QMutexLocker<QMutex> &locker) const;
    // The decoded value with the generation of the value it was decoded from.
    std::pair<Decoded, quint64> decodedWithGeneration(const QString &key, const void *kind,
                                                      const Reader &read);
    // Replaces a key's value in memory (the caller holds the lock), first keeping aside
    // what was unreadable in the value it replaces.
    void replaceLocked(const QString &key, const QVariant &value, const void *kind, const Decoded &decoded);
    // Makes a kept-aside key of what was unreadable in the key's value, to be written before it.
    void keepAsideLocked(const QString &key);
    QString nextAsideKeyLocked(const QString &key);
    // Keeps the next kept-aside key made from the same key after this one, should it be one.
    void noteAsideKeyLocked(const QString &key);
    // Writes the key's file with `value` (else with what memory holds), after its pending
    // kept-aside keys, and after an unreadable file in its place is moved aside. Writer thread.
    Outcome persist(const QString &key, const std::optional<QVariant> &value = std::nullopt);
    Outcome writeFile(const QString &key, const QVariant &value);
    void migrateFormerFile();

    QFuture<Outcome> enqueue(std::function<Outcome()> work);
    void runWriter();

    QString m_folder;
    QString m_formerFile;
    mutable QMutex m_mutex;
    mutable QHash<QString, Entry> m_entries;
    QSet<QString> m_keysOnDisk; // as found when the store was made
    // For each key, the number its next kept-aside key takes.
    QHash<QString, int> m_nextAsideNumber;
    QVariantMap m_registered;
    bool m_formerFileUnreadable = false;
    // The former file stayed busy: any key without a file of its own may have its value there.
    bool m_formerFileBusy = false;
    // The folder's files could not be listed when the store was made.
    bool m_folderUnlisted = false;

    std::mutex m_queueMutex;
    std::condition_variable m_queueChanged;
    std::deque<std::unique_ptr<Job>> m_queue;
    bool m_stopping = false;
    std::thread m_writer;
};
