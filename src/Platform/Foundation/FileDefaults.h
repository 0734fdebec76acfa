#pragma once

#include "Defaults.h"

#include <QHash>
#include <QMutex>
#include <QPromise>
#include <QSet>
#include <QThreadPool>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The defaults in a folder, each key's value in a file of its own ("<key>.value", the key
// percent-encoded) in Qt's data stream form, so data blobs round-trip byte for byte. One
// writer thread writes the changed keys in the order the writes were asked for, each
// durably (DurableFile): a crash leaves every key as it was before or after a write, and
// a small setting never rewrites the artwork sets.
//
// As a phone reads an app's defaults, the store reads every value as it is made, on the
// thread that makes it, and keeps them in memory from then on: no value's file is read
// again in the run. Only the keys read apart (the large ones, Defaults::readApart) wait:
// each is read by one read at a time on a thread of the store's own, the first time it is
// wanted, and everything that needs it waits for that read (see Defaults).
//
// A file that another process holds a lease on is busy, not damaged (BusyFiles). The start
// waits for busy files as the making thread may; one still busy then was never read, so
// nothing is known of any value: the store holds none and writes nothing
// (filesBusyAtStart), and the app says so instead of starting. A key read apart whose file
// stays busy all the while a worker waits is not read yet: what needed it fails, nothing is
// written over it, and its next use reads it again.
//
// Nothing that cannot be read is destroyed: a key file that cannot be read (damaged, cut
// short, empty, not open to this user, a folder, or holding a kind of value the app never
// stores) counts as no value and is moved aside ("<file>.unreadable.<n>", AsideName) before
// the key is written again; the other keys read as ever. What a value's reader could not
// read is kept aside in one piece per reading under the key "<key>.unreadable.<n>", its
// number one more than any such key's so far. The former single defaults file, when there
// is one, is read with the values: its values become the values of the keys that have no
// file yet, and once they are written it is moved aside as "<file>.migrated.<n>" (as
// "<file>.unreadable.<n>" when it cannot be read).
//
// A kept-aside key, and any key while the folder cannot be listed, is read from its file at
// its first use; a file that stays busy then counts as one that could not be read.
//
// The lock that reads take is never held while a file is read or written.
class FileDefaults : public Defaults
{
public:
    // Reads the values now, all but those of `keysReadApart`.
    explicit FileDefaults(const QString &folder, const QString &formerFile = {},
                          const QSet<QString> &keysReadApart = {});
    // Finishes the reads and the writes asked for.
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
    QStringList filesBusyAtStart() const override;
    QStringList keys() const override;
    std::optional<QList<QVariant>> everythingStored() const override;
    QStringList keptAsideFiles() const override;
    void synchronize() override;

    // The file that holds a key's value, in this store's folder or in `folder`.
    QString fileOf(const QString &key) const;
    static QString fileOf(const QString &folder, const QString &key);

    // The standard store's folder in the data folder, and the single file it replaced.
    static QString standardFolder();
    static QString formerStandardFile();

private:
    struct Entry
    {
        // The key's file was read (or there is none): `value` is what it holds.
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
        // The key's file could not be read as a value: it is moved aside before the key is
        // written; and whether it could not be read at all.
        bool fileUnreadable = false;
        bool fileReadFailed = false;
    };
    struct Job
    {
        std::function<Outcome()> work;
        QPromise<Outcome> promise;
    };
    // The one read of a key read apart that runs now, and the changes that wait for it.
    struct ApartRead
    {
        QPromise<bool> promise;
        std::vector<std::unique_ptr<Job>> changes;
    };
    struct FileReading;

    // Reads the keys' files and the former file as the store starts.
    void readAtStart();
    // Takes what a key's file held as its value (the caller holds the lock).
    void loadLocked(const QString &key, const FileReading &file) const;
    // The key's entry with its value read (the caller holds the lock, which is let go while a
    // file is read); nothing when it cannot be had: the store was not read at its start, or
    // the key is read apart and its read gave up.
    Entry *loadedEntry(const QString &key, QMutexLocker<QMutex> &locker) const;
    // The read of a key read apart: the one that runs, else one started now.
    std::shared_ptr<ApartRead> apartReadLocked(const QString &key) const;
    void readApart(const QString &key, const std::shared_ptr<ApartRead> &read) const;
    bool isUnreadApartLocked(const QString &key) const;
    // The decoded value with the generation of the value it was decoded from; nothing when
    // it could not be read.
    std::optional<std::pair<Decoded, quint64>> decodedWithGeneration(const QString &key, const void *kind,
                                                                     const Reader &read);
    // Replaces a key's value in memory (the caller holds the lock), first keeping aside
    // what was unreadable in the value it replaces.
    void replaceLocked(const QString &key, const QVariant &value, const void *kind, const Decoded &decoded);
    QFuture<Outcome> replace(const QString &key, const QVariant &value, const void *kind,
                             const Decoded &decoded);
    // Makes a kept-aside key of what was unreadable in the key's value, to be written before it.
    void keepAsideLocked(const QString &key);
    QString nextAsideKeyLocked(const QString &key);
    // Keeps the next kept-aside key made from the same key after this one, should it be one.
    void noteAsideKeyLocked(const QString &key);
    // Writes the key's file with `value` (else with what memory holds), after its pending
    // kept-aside keys, and after an unreadable file in its place is moved aside. Writer thread.
    Outcome persist(const QString &key, const std::optional<QVariant> &value = std::nullopt);
    Outcome writeFile(const QString &key, const QVariant &value);
    void migrateFormerFile(const FileReading &former);

    static std::unique_ptr<Job> makeJob(std::function<Outcome()> work);
    // Hands the job to the writer; safe with the lock held.
    QFuture<Outcome> enqueue(std::unique_ptr<Job> job) const;
    QFuture<Outcome> enqueue(std::function<Outcome()> work);
    void runWriter();

    QString m_folder;
    QString m_formerFile;
    mutable QMutex m_mutex;
    mutable QHash<QString, Entry> m_entries;
    QSet<QString> m_keysOnDisk; // as found when the store was made
    QSet<QString> m_keysReadApart;
    mutable QHash<QString, std::shared_ptr<ApartRead>> m_apartReads;
    // For each key, the number its next kept-aside key takes.
    QHash<QString, int> m_nextAsideNumber;
    QVariantMap m_registered;
    bool m_formerFileUnreadable = false;
    // The folder's files could not be listed when the store was made.
    bool m_folderUnlisted = false;
    QStringList m_filesBusyAtStart;

    // One thread per key read apart at most.
    mutable QThreadPool m_apartReaders;

    mutable std::mutex m_queueMutex;
    mutable std::condition_variable m_queueChanged;
    mutable std::deque<std::unique_ptr<Job>> m_queue;
    bool m_stopping = false;
    std::thread m_writer;
};
