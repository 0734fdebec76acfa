#include "FileDefaults.h"

#include "AppConfiguration.h"
#include "AsideName.h"
#include "DurableFile.h"
#include "RegularFile.h"
#include "StoredVariant.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QUrl>
#include <cerrno>
#include <dirent.h>

Q_LOGGING_CATEGORY(defaultsLog, "vesk.defaults")

namespace {

const QString valueSuffix = QStringLiteral(".value");
// Everything a key's file may be found as, a folder or a device in its place included.
constexpr QDir::Filters anyEntry =
    QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
// Marks a value file of this store, so a stray file is not taken for a value: "VSKD", then
// the form's version 1, both as big-endian 32-bit numbers.
const QByteArray valueFileHeader = QByteArrayLiteral("VSKD\x00\x00\x00\x01");

QByteArray fileBytes(const QVariant &value)
{
    return valueFileHeader + StoredVariant::bytes(value);
}

std::optional<QVariant> valueOf(const QByteArray &bytes)
{
    if (!bytes.startsWith(valueFileHeader)) {
        return std::nullopt;
    }
    return StoredVariant::read(QByteArrayView(bytes).sliced(valueFileHeader.size()));
}

struct FileReading
{
    bool exists = false;
    bool readFailed = false;
    // There, but it stayed busy: nothing was read, and nothing says it is damaged.
    bool busy = false;
    QByteArray bytes;
};

FileReading readFile(const QString &path)
{
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadOnly)) {
        return errno == ENOENT ? FileReading{} : FileReading{true, true, errno == RegularFile::busy, {}};
    }
    QByteArray bytes = file.readAll();
    return {true, file.error() != QFileDevice::NoError, false, std::move(bytes)};
}

QString keyOfFile(const QString &fileName)
{
    return QUrl::fromPercentEncoding(fileName.chopped(valueSuffix.size()).toUtf8());
}

// False when the folder is there but its list of files cannot be had.
bool isListable(const QString &folder)
{
    DIR *const listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing) {
        return errno == ENOENT;
    }
    ::closedir(listing);
    return true;
}

std::optional<AsideName> unreadableAside(const QString &name)
{
    std::optional<AsideName> aside = AsideName::parse(name);
    return aside && aside->reason == AsideName::unreadable ? aside : std::nullopt;
}

bool isAsideKey(const QString &key)
{
    return unreadableAside(key).has_value();
}

// Moves a file of the store aside. One that stays is read again at the next start, and
// the log says why it stayed.
Outcome movedAside(const QString &path, const QString &reason)
{
    const Outcome aside = DurableFile::moveAside(path, reason);
    if (!aside) {
        qCWarning(defaultsLog).noquote() << "a file stays where it is -" << aside.problem();
    }
    return aside;
}

// A change that gives no replacement fails.
Outcome refused(const QString &key)
{
    return Outcome::failed(QStringLiteral("the change to %1 was refused").arg(key));
}

} // namespace

FileDefaults::FileDefaults(const QString &folder, const QString &formerFile)
    : m_folder(folder)
    , m_formerFile(formerFile)
{
    // Unlisted, any key may be on the disk, a kept-aside one too.
    m_folderUnlisted = !isListable(m_folder);
    const QStringList files = QDir(m_folder).entryList({QLatin1Char('*') + valueSuffix}, anyEntry);
    for (const QString &file : files) {
        const QString key = keyOfFile(file);
        m_keysOnDisk.insert(key);
        noteAsideKeyLocked(key); // the writer has not started: nothing else holds the store yet
    }
    m_writer = std::thread([this] { runWriter(); });
    if (!m_formerFile.isEmpty() && QFile::exists(m_formerFile)) {
        migrateFormerFile();
    }
}

FileDefaults::~FileDefaults()
{
    {
        std::lock_guard lock(m_queueMutex);
        m_stopping = true;
    }
    m_queueChanged.notify_one();
    m_writer.join();
}

QString FileDefaults::standardFolder()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(QStringLiteral("Defaults"));
}

QString FileDefaults::formerStandardFile()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(QStringLiteral("Defaults.data"));
}

QString FileDefaults::fileOf(const QString &key) const
{
    return QDir(m_folder).filePath(QString::fromLatin1(QUrl::toPercentEncoding(key)) + valueSuffix);
}

void FileDefaults::migrateFormerFile()
{
    const FileReading former = readFile(m_formerFile);
    if (former.busy) {
        qCWarning(defaultsLog) << "the former defaults file stays busy; it is read at the next start";
        QMutexLocker locker(&m_mutex);
        m_formerFileBusy = true;
        return;
    }
    const std::optional<QVariantMap> read =
        former.readFailed ? std::nullopt : StoredVariant::readDictionary(former.bytes);
    if (!read) {
        qCWarning(defaultsLog) << "the former defaults file cannot be read; it is kept aside";
        {
            QMutexLocker locker(&m_mutex);
            m_formerFileUnreadable = true;
        }
        enqueue([this] { return movedAside(m_formerFile, AsideName::unreadable); });
        return;
    }
    QStringList migrated;
    {
        QMutexLocker locker(&m_mutex);
        for (auto it = read->cbegin(); it != read->cend(); ++it) {
            // A key written since (by a run whose move of the former file failed) is newer.
            if (m_keysOnDisk.contains(it.key()) || !it.value().isValid()) {
                continue;
            }
            Entry &entry = m_entries[it.key()];
            entry.loaded = true;
            entry.fileChecked = true;
            entry.value = it.value();
            migrated << it.key();
        }
    }
    // The former file goes only once every value is in a file of its own.
    enqueue([this, migrated] {
        for (const QString &key : migrated) {
            if (const Outcome stored = persist(key); !stored) {
                return stored;
            }
        }
        return movedAside(m_formerFile, AsideName::migrated);
    });
}

FileDefaults::Entry &FileDefaults::loadedEntry(const QString &key, QMutexLocker<QMutex> &locker) const
{
    const auto known = m_entries.find(key);
    if (known != m_entries.end() && known->loaded && !known->busy) {
        return *known;
    }
    // The file is read without the lock, so other keys stay at hand meanwhile.
    locker.unlock();
    const FileReading file = readFile(fileOf(key));
    const std::optional<QVariant> value = file.exists ? valueOf(file.bytes) : std::nullopt;
    locker.relock();
    Entry &entry = m_entries[key];
    const bool busy = file.busy || (!file.exists && m_formerFileBusy);
    if (entry.loaded && (!entry.busy || busy)) {
        return entry; // read meanwhile, or still busy
    }
    if (entry.loaded) {
        // What the file holds is seen only now: it stands, whatever was set unseen meanwhile.
        qCInfo(defaultsLog) << "the value of" << key << "is read now that its file is free";
        entry.kind = nullptr;
        entry.decoded = nullptr;
        entry.unreadable = QVariant();
        ++entry.generation;
    }
    entry.loaded = true;
    entry.fileChecked = true;
    entry.busy = busy;
    entry.value = value.value_or(QVariant());
    entry.fileUnreadable = file.exists && !value && !file.busy;
    entry.fileReadFailed = file.readFailed && !file.busy;
    if (entry.busy) {
        qCWarning(defaultsLog) << "the value of" << key
                               << "cannot be read yet: its file is busy; it is read again at its next use";
    } else if (entry.fileUnreadable) {
        qCWarning(defaultsLog) << "the value of" << key
                               << "cannot be read; its file is kept aside before the key is written again";
    }
    return entry;
}

QVariant FileDefaults::object(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    const Entry &entry = loadedEntry(key, locker);
    return entry.value.isValid() ? entry.value : m_registered.value(key);
}

void FileDefaults::noteAsideKeyLocked(const QString &key)
{
    if (const std::optional<AsideName> aside = unreadableAside(key)) {
        int &next = m_nextAsideNumber[aside->name];
        next = std::max(next, aside->number + 1);
    }
}

QString FileDefaults::nextAsideKeyLocked(const QString &key)
{
    // Every kept-aside key found on the disk or written since is noted, so the first number
    // tried is free: the check only guards it.
    int &next = m_nextAsideNumber[key];
    for (next = std::max(next, 1);; ++next) {
        const QString candidate = AsideName{key, AsideName::unreadable, next}.text();
        const auto found = m_entries.constFind(candidate);
        const bool takenInMemory = found != m_entries.cend() && found->loaded && found->value.isValid();
        if (!takenInMemory && !m_keysOnDisk.contains(candidate)) {
            ++next;
            return candidate;
        }
    }
}

void FileDefaults::replaceLocked(const QString &key, const QVariant &value, const void *kind,
                                 const Decoded &decoded)
{
    keepAsideLocked(key);
    noteAsideKeyLocked(key);
    Entry &replaced = m_entries[key];
    replaced.loaded = true;
    replaced.value = value;
    replaced.kind = kind;
    replaced.decoded = decoded;
    ++replaced.generation;
}

void FileDefaults::keepAsideLocked(const QString &key)
{
    const QVariant unreadable = std::exchange(m_entries[key].unreadable, QVariant());
    if (!unreadable.isValid()) {
        return;
    }
    // Adding an entry may move the others: nothing holds on to one meanwhile.
    const QString asideKey = nextAsideKeyLocked(key);
    Entry &aside = m_entries[asideKey];
    aside.loaded = true;
    aside.fileChecked = true;
    aside.value = unreadable;
    ++aside.generation;
    m_entries[key].asidePending << asideKey;
}

QFuture<Outcome> FileDefaults::setObject(const QString &key, const QVariant &value)
{
    QMutexLocker locker(&m_mutex);
    replaceLocked(key, value, nullptr, nullptr);
    return enqueue([this, key] { return persist(key); });
}

QFuture<Outcome> FileDefaults::removeObject(const QString &key)
{
    return setObject(key, QVariant());
}

void FileDefaults::registerDefaults(const QVariantMap &defaults)
{
    QMutexLocker locker(&m_mutex);
    m_registered.insert(defaults);
}

Defaults::Decoded FileDefaults::decodedObject(const QString &key, const void *kind, const Reader &read)
{
    return decodedWithGeneration(key, kind, read).first;
}

std::pair<Defaults::Decoded, quint64>
FileDefaults::decodedWithGeneration(const QString &key, const void *kind, const Reader &read)
{
    QMutexLocker locker(&m_mutex);
    Entry &entry = loadedEntry(key, locker);
    if (entry.kind == kind && entry.decoded) {
        return {entry.decoded, entry.generation};
    }
    const QVariant stored = entry.value;
    const quint64 generation = entry.generation;
    // Decoding a large value takes a while: other keys stay at hand meanwhile.
    locker.unlock();
    Reading reading = read(stored);
    locker.relock();
    Entry &current = m_entries[key];
    // Another reader may have decoded the same value meanwhile, and what it found unreadable
    // may be kept aside already: the first reading stands, so nothing is kept aside twice.
    if (current.generation == generation && !(current.kind == kind && current.decoded)) {
        current.kind = kind;
        current.decoded = reading.value;
        current.unreadable = std::move(reading.unreadable);
    }
    return {reading.value, generation};
}

QFuture<Outcome> FileDefaults::setDecodedObject(const QString &key, const void *kind,
                                                const Replacement &replacement)
{
    QMutexLocker locker(&m_mutex);
    replaceLocked(key, replacement.stored, kind, replacement.value);
    return enqueue([this, key] { return persist(key); });
}

QFuture<Outcome> FileDefaults::changeDecodedObject(const QString &key, const void *kind, const Reader &read,
                                                   Change change)
{
    return enqueue([this, key, kind, read, change = std::move(change)] {
        // Should the value be set meanwhile, the change applies to that value too, and is
        // done only once that merged value is on the disk.
        for (;;) {
            const auto [current, generation] = decodedWithGeneration(key, kind, read);
            if (QMutexLocker locker(&m_mutex); m_entries[key].busy) {
                // Waited for as long as a worker does: the change fails as a failed read would.
                return Outcome::failed(QStringLiteral("the file of %1 stays busy").arg(key));
            }
            const std::optional<Replacement> replacement = change(current);
            if (!replacement) {
                return refused(key);
            }
            {
                QMutexLocker locker(&m_mutex);
                keepAsideLocked(key);
            }
            const Outcome stored = persist(key, replacement->stored);
            if (!stored) {
                return stored;
            }
            QMutexLocker locker(&m_mutex);
            if (m_entries[key].generation == generation) {
                replaceLocked(key, replacement->stored, kind, replacement->value);
                return stored;
            }
        }
    });
}

Outcome FileDefaults::writeFile(const QString &key, const QVariant &value)
{
    if (!QDir().mkpath(m_folder)) {
        qCWarning(defaultsLog) << "cannot make the defaults folder" << m_folder;
        return Outcome::failed(QStringLiteral("cannot make the defaults folder %1").arg(m_folder));
    }
    const Outcome stored = value.isValid() ? DurableFile::write(fileOf(key), fileBytes(value))
                                           : DurableFile::remove(fileOf(key));
    if (!stored) {
        qCWarning(defaultsLog).noquote() << "cannot store" << key << "-" << stored.problem();
    }
    return stored;
}

Outcome FileDefaults::persist(const QString &key, const std::optional<QVariant> &value)
{
    QStringList asides;
    bool fileChecked = false;
    {
        QMutexLocker locker(&m_mutex);
        asides = m_entries[key].asidePending;
        fileChecked = m_entries[key].fileChecked;
    }
    for (const QString &asideKey : asides) {
        if (const Outcome keptAside = persist(asideKey); !keptAside) {
            return keptAside;
        }
        QMutexLocker locker(&m_mutex);
        m_entries[key].asidePending.removeOne(asideKey);
    }
    bool fileUnreadable = false;
    if (fileChecked) {
        QMutexLocker locker(&m_mutex);
        if (m_entries[key].busy) {
            // Set before its file could be read: what the file holds is read now, and stands.
            const bool stillBusy = loadedEntry(key, locker).busy;
            qCWarning(defaultsLog) << "cannot store" << key << "- its file was busy when the value was set";
            return Outcome::failed(stillBusy
                                       ? QStringLiteral("the file of %1 stays busy").arg(key)
                                       : QStringLiteral("%1 was set before its file was read").arg(key));
        }
        fileUnreadable = m_entries[key].fileUnreadable;
    } else {
        // Written before it was ever read: whatever the file holds must stay readable somewhere.
        const FileReading file = readFile(fileOf(key));
        if (file.busy) {
            // What the file holds was never seen: it may be the only copy of the value.
            qCWarning(defaultsLog) << "cannot store" << key << "- its file stays busy";
            return Outcome::failed(QStringLiteral("the file of %1 stays busy").arg(key));
        }
        fileUnreadable = file.exists && (file.readFailed || !valueOf(file.bytes));
    }
    if (fileUnreadable) {
        if (const Outcome aside = movedAside(fileOf(key), AsideName::unreadable); !aside) {
            return aside;
        }
    }
    QVariant written;
    quint64 generation = 0;
    {
        QMutexLocker locker(&m_mutex);
        Entry &entry = m_entries[key];
        entry.fileChecked = true;
        entry.fileUnreadable = false;
        written = value.value_or(entry.value);
        generation = entry.generation;
    }
    const Outcome stored = writeFile(key, written);
    if (stored) {
        QMutexLocker locker(&m_mutex);
        if (m_entries[key].generation == generation) {
            m_entries[key].fileReadFailed = false;
        }
    }
    return stored;
}

bool FileDefaults::isBusy(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    const auto found = m_entries.constFind(key);
    return found != m_entries.cend() && found->loaded && found->busy;
}

QStringList FileDefaults::keys() const
{
    QMutexLocker locker(&m_mutex);
    QSet<QString> keys;
    for (const QString &key : m_keysOnDisk) {
        if (!m_entries.value(key).loaded) {
            keys.insert(key);
        }
    }
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->loaded && it->value.isValid()) {
            keys.insert(it.key());
        }
    }
    QStringList sorted = keys.values();
    sorted.sort();
    return sorted;
}

QStringList FileDefaults::keptAsideFiles() const
{
    QStringList files;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList(anyEntry)) {
        // A kept-aside key's file ("<key>.unreadable.<n>.value"), or a key's file moved aside.
        const bool keptAside = name.endsWith(valueSuffix) ? isAsideKey(keyOfFile(name)) : isAsideKey(name);
        if (keptAside) {
            files << folder.filePath(name);
        }
    }
    if (!m_formerFile.isEmpty()) {
        const QFileInfo former(m_formerFile);
        for (const QString &name :
             former.dir().entryList({former.fileName() + QStringLiteral(".*")}, anyEntry)) {
            const std::optional<AsideName> aside = unreadableAside(name);
            if (aside && aside->name == former.fileName()) {
                files << former.dir().filePath(name);
            }
        }
    }
    return files;
}

std::optional<QList<QVariant>> FileDefaults::everythingStored() const
{
    QStringList keys;
    {
        QMutexLocker locker(&m_mutex);
        if (m_formerFileUnreadable || m_formerFileBusy || m_folderUnlisted) {
            return std::nullopt;
        }
        QSet<QString> known = m_keysOnDisk;
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            known.insert(it.key());
        }
        keys = known.values();
    }
    keys.sort();
    QList<QVariant> stored;
    for (const QString &key : std::as_const(keys)) {
        QMutexLocker locker(&m_mutex);
        if (isAsideKey(key)) {
            // What this run kept aside is at hand; what earlier runs kept is not read here.
            const auto found = m_entries.constFind(key);
            if (found != m_entries.cend() && found->loaded && found->value.isValid()) {
                stored << found->value;
            }
            continue;
        }
        // Every key, also one whose file failed to read and so holds no value.
        const Entry &entry = loadedEntry(key, locker);
        // A value that could not be read, or read only in part, may name anything.
        if (entry.busy || entry.fileReadFailed || entry.fileUnreadable || entry.unreadable.isValid()) {
            return std::nullopt;
        }
        if (entry.value.isValid()) {
            stored << entry.value;
        }
    }
    return stored;
}

QFuture<Outcome> FileDefaults::enqueue(std::function<Outcome()> work)
{
    auto job = std::make_unique<Job>();
    job->work = std::move(work);
    job->promise.start();
    QFuture<Outcome> future = job->promise.future();
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back(std::move(job));
    }
    m_queueChanged.notify_one();
    return future;
}

void FileDefaults::synchronize()
{
    enqueue([] { return Outcome::done(); }).waitForFinished();
}

void FileDefaults::runWriter()
{
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock lock(m_queueMutex);
            m_queueChanged.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) {
                return; // stopping, with every write done
            }
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        job->promise.addResult(job->work());
        job->promise.finish();
    }
}
