#pragma once

#include "Outcome.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

// The app's key-value defaults, as the phone keeps them: plain values and data blobs
// under text keys, read whole as the store starts and kept in memory, and written to disk
// in the background, in the order the writes were asked for, with registered defaults that
// live in memory for the current run. Every operation may be called from any thread.
//
// A key whose value is large (an artwork set) is read apart instead: not as the store
// starts, but by one read at a time on a worker, which every use of the key waits for. Its
// reads block until that read has ended; a change waits for it outside the caller and the
// writer, so the writes of other keys go on meanwhile. A read that finds the key's file busy
// all the while a worker waits gives up: the key is not read, what needed it fails (a read
// gives nothing, a write fails and writes nothing), and its next use reads it again.
//
// A wrapper that stores a value in another form (JSON in a blob) keeps its decoded form
// here too, so a read after the first neither touches the disk nor decodes again. A stored
// value that its wrapper could not read completely is never lost: before it is replaced,
// what could not be read is kept aside in one piece under a key of its own,
// "<key>.unreadable.<n>" (AsideName), which no later value replaces.
class Defaults
{
public:
    // A value as a wrapper decoded it; the wrapper knows its type.
    using Decoded = std::shared_ptr<const void>;
    struct Reading
    {
        Decoded value;
        // What of the stored value could not be read, as it was stored, in one piece
        // (invalid: everything was read).
        QVariant unreadable;
    };
    // Reads a stored value (invalid when nothing is stored).
    using Reader = std::function<Reading(const QVariant &stored)>;
    // A new value for a key: its decoded form and the value to store.
    struct Replacement
    {
        Decoded value;
        QVariant stored;
    };

    virtual ~Defaults() = default;

    // The stored value, else the registered default, else an invalid QVariant (also for a key
    // read apart that could not be read).
    virtual QVariant object(const QString &key) const = 0;
    // Keeps the value in memory at once; the future tells whether it reached the disk.
    virtual QFuture<Outcome> setObject(const QString &key, const QVariant &value) = 0;
    virtual QFuture<Outcome> removeObject(const QString &key) = 0;
    // Registers defaults for this run; they never replace a stored value.
    virtual void registerDefaults(const QVariantMap &defaults) = 0;

    // The stored value as `read` makes it, read once and kept until the value changes;
    // nothing (nullptr) only for a key read apart that could not be read, as a reader never
    // gives nothing. `kind` tells apart wrappers that decode into different types.
    virtual Decoded decodedObject(const QString &key, const void *kind, const Reader &read) = 0;
    // Keeps a new value, with its decoded form, in memory at once, like setObject.
    virtual QFuture<Outcome> setDecodedObject(const QString &key, const void *kind,
                                              const Replacement &replacement) = 0;
    // Changes the value on the writer, after every write asked for before: `change` gets the
    // decoded value as it is then and returns its replacement (nothing: the change fails).
    // Readers see the replacement only once it is on the disk, so a change that could not
    // be stored is never seen; should the value be set meanwhile, the change is applied to
    // that value too. The future tells whether the change reached the disk.
    using Change = std::function<std::optional<Replacement>(const Decoded &current)>;
    virtual QFuture<Outcome> changeDecodedObject(const QString &key, const void *kind, const Reader &read,
                                                 Change change) = 0;

    // The files that another process held all the while the store read its values at its
    // start: nothing is known of what they hold, so the store holds no value and writes nothing.
    virtual QStringList filesBusyAtStart() const = 0;

    // Every key that holds a value, kept-aside copies included.
    virtual QStringList keys() const = 0;
    // Every value the store keeps, with what this run kept aside; not what earlier runs kept
    // aside, which is never read here (keptAsideFiles). Nothing while any value could not be
    // read completely in this run, a file that could not be read at all or a key read apart
    // whose read gave up included, nor while the store's files could not be listed. Waits for
    // the keys read apart.
    virtual std::optional<QList<QVariant>> everythingStored() const = 0;
    // The files that hold what was kept aside as unreadable, by this run or an earlier one.
    virtual QStringList keptAsideFiles() const = 0;
    // Waits until every write asked for so far has ended.
    virtual void synchronize() = 0;

    // The app's store: files in the data folder, made (and so read) on first use.
    static Defaults &standard();
    // Marks a key whose value is large, to be read apart by every standard store made from now
    // on. The app's wrappers mark theirs as the program starts.
    static void readApart(const QString &key);
    // For tests: another store in place of the standard one (nullptr: a fresh file store on next use).
    static void setStandard(std::unique_ptr<Defaults> defaults);
};
