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

struct FileDefaults::FileReading
{
    bool exists = false;
    bool readFailed = false;
    // There, but it stayed busy all the while this thread may wait: nothing was read, and
    // nothing says it is damaged.
    bool busy = false;
    QByteArray bytes;

    static FileReading of(const QString &path)
    {
        QFile file;
        if (!RegularFile::open(file, path, QIODevice::ReadOnly)) {
            return errno == ENOENT ? FileReading{} : FileReading{true, true, errno == RegularFile::busy, {}};
        }
        QByteArray bytes = file.readAll();
        return {true, file.error() != QFileDevice::NoError, false, std::move(bytes)};
    }
};

namespace {

// What a use of a value that could not be read gives.
Outcome notRead(const QString &key)
{
    return Outcome::failed(QStringLiteral("the value of %1 is not read: its file is busy").arg(key));
}

} // namespace

FileDefaults::FileDefaults(const QString &folder, const QString &formerFile,
                           const QSet<QString> &keysReadApart)
    : m_folder(folder)
    , m_formerFile(formerFile)
    , m_keysReadApart(keysReadApart)
{
    m_apartReaders.setMaxThreadCount(std::max(1, int(keysReadApart.size())));
    // Unlisted, any key may be on the disk, a kept-aside one too.
    m_folderUnlisted = !isListable(m_folder);
    const QStringList files = QDir(m_folder).entryList({QLatin1Char('*') + valueSuffix}, anyEntry);
    for (const QString &file : files) {
        const QString key = keyOfFile(file);
        m_keysOnDisk.insert(key);
        noteAsideKeyLocked(key); // nothing else holds the store yet
    }
    readAtStart();
    m_writer = std::thread([this] { runWriter(); });
}

FileDefaults::~FileDefaults()
{
    // A read apart hands the changes that waited for it to the writer.
    m_apartReaders.waitForDone();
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

QString FileDefaults::fileOf(const QString &folder, const QString &key)
{
    return QDir(folder).filePath(QString::fromLatin1(QUrl::toPercentEncoding(key)) + valueSuffix);
}

QString FileDefaults::fileOf(const QString &key) const
{
    return fileOf(m_folder, key);
}

void FileDefaults::readAtStart()
{
    // Nothing else holds the store yet: no lock.
    QHash<QString, FileReading> read;
    for (const QString &key : std::as_const(m_keysOnDisk)) {
        // What earlier runs kept aside is read only when it is asked for.
        if (isAsideKey(key) || m_keysReadApart.contains(key)) {
            continue;
        }
        const FileReading file = FileReading::of(fileOf(key));
        if (file.busy) {
            m_filesBusyAtStart << fileOf(key);
        }
        read.insert(key, file);
    }
    std::optional<FileReading> former;
    if (!m_formerFile.isEmpty() && QFile::exists(m_formerFile)) {
        former = FileReading::of(m_formerFile);
        if (former->busy) {
            m_filesBusyAtStart << m_formerFile;
        }
    }
    if (!m_filesBusyAtStart.isEmpty()) {
        m_filesBusyAtStart.sort();
        qCWarning(defaultsLog) << "the stored values cannot be read: another program is using"
                               << m_filesBusyAtStart;
        return;
    }
    for (auto file = read.cbegin(); file != read.cend(); ++file) {
        loadLocked(file.key(), file.value());
    }
    // A key read apart that has no file holds no value: there is nothing to wait for.
    for (const QString &key : std::as_const(m_keysReadApart)) {
        if (!m_folderUnlisted && !m_keysOnDisk.contains(key)) {
            m_entries[key].loaded = true;
        }
    }
    if (former) {
        migrateFormerFile(*former);
    }
}

void FileDefaults::migrateFormerFile(const FileReading &former)
{
    const std::optional<QVariantMap> read =
        former.readFailed ? std::nullopt : StoredVariant::readDictionary(former.bytes);
    if (!read) {
        qCWarning(defaultsLog) << "the former defaults file cannot be read; it is kept aside";
        m_formerFileUnreadable = true;
        enqueue([this] { return movedAside(m_formerFile, AsideName::unreadable); });
        return;
    }
    QStringList migrated;
    for (auto it = read->cbegin(); it != read->cend(); ++it) {
        // A key written since (by a run whose move of the former file failed) is newer.
        if (m_keysOnDisk.contains(it.key()) || !it.value().isValid()) {
            continue;
        }
        Entry &entry = m_entries[it.key()];
        entry.loaded = true;
        entry.value = it.value();
        migrated << it.key();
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

void FileDefaults::loadLocked(const QString &key, const FileReading &file) const
{
    const std::optional<QVariant> value = file.exists ? valueOf(file.bytes) : std::nullopt;
    Entry &entry = m_entries[key];
    entry.loaded = true;
    entry.value = value.value_or(QVariant());
    entry.fileUnreadable = file.exists && !value;
    entry.fileReadFailed = file.readFailed;
    if (entry.fileUnreadable) {
        qCWarning(defaultsLog) << "the value of" << key
                               << "cannot be read; its file is kept aside before the key is written again";
    }
}

FileDefaults::Entry *FileDefaults::loadedEntry(const QString &key, QMutexLocker<QMutex> &locker) const
{
    if (!m_filesBusyAtStart.isEmpty()) {
        return nullptr;
    }
    if (const auto known = m_entries.find(key); known != m_entries.end() && known->loaded) {
        return &*known;
    }
    if (m_keysReadApart.contains(key)) {
        const QFuture<bool> read = apartReadLocked(key)->promise.future();
        locker.unlock();
        const bool done = read.result();
        locker.relock();
        return done ? &m_entries[key] : nullptr;
    }
    if (!m_folderUnlisted && !m_keysOnDisk.contains(key)) {
        Entry &entry = m_entries[key];
        entry.loaded = true;
        return &entry;
    }
    // A kept-aside key, or a key of a folder that could not be listed, is read now, without the
    // lock, so other keys stay at hand meanwhile.
    locker.unlock();
    const FileReading file = FileReading::of(fileOf(key));
    locker.relock();
    if (!m_entries[key].loaded) {
        loadLocked(key, file);
    }
    return &m_entries[key];
}

bool FileDefaults::isUnreadApartLocked(const QString &key) const
{
    if (!m_keysReadApart.contains(key)) {
        return false;
    }
    const auto found = m_entries.constFind(key);
    return found == m_entries.cend() || !found->loaded;
}

std::shared_ptr<FileDefaults::ApartRead> FileDefaults::apartReadLocked(const QString &key) const
{
    if (const auto running = m_apartReads.constFind(key); running != m_apartReads.cend()) {
        return *running;
    }
    auto read = std::make_shared<ApartRead>();
    read->promise.start();
    m_apartReads.insert(key, read);
    m_apartReaders.start([this, key, read] { readApart(key, read); });
    return read;
}

void FileDefaults::readApart(const QString &key, const std::shared_ptr<ApartRead> &read) const
{
    // Waits for a busy file as a worker does.
    const FileReading file = FileReading::of(fileOf(key));
    std::vector<std::unique_ptr<Job>> failed;
    {
        QMutexLocker locker(&m_mutex);
        m_apartReads.remove(key);
        if (file.busy) {
            failed = std::move(read->changes);
        } else {
            loadLocked(key, file);
            // Under the lock, so they stay ahead of the changes asked for from now on.
            for (std::unique_ptr<Job> &change : read->changes) {
                enqueue(std::move(change));
            }
        }
    }
    if (file.busy) {
        qCWarning(defaultsLog) << "the value of" << key
                               << "cannot be read yet: its file stays busy; its next use reads it again";
        for (const std::unique_ptr<Job> &change : failed) {
            change->promise.addResult(notRead(key));
            change->promise.finish();
        }
    }
    read->promise.addResult(!file.busy);
    read->promise.finish();
}

QVariant FileDefaults::object(const QString &key) const
{
    QMutexLocker locker(&m_mutex);
    const Entry *entry = loadedEntry(key, locker);
    if (!entry) {
        return {};
    }
    return entry->value.isValid() ? entry->value : m_registered.value(key);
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
    aside.value = unreadable;
    ++aside.generation;
    m_entries[key].asidePending << asideKey;
}

QFuture<Outcome> FileDefaults::replace(const QString &key, const QVariant &value, const void *kind,
                                       const Decoded &decoded)
{
    QMutexLocker locker(&m_mutex);
    // The value replaced is read first: a file that held no readable value is kept aside
    // before the new one is written.
    if (!loadedEntry(key, locker)) {
        return QtFuture::makeReadyFuture(notRead(key));
    }
    replaceLocked(key, value, kind, decoded);
    return enqueue([this, key] { return persist(key); });
}

QFuture<Outcome> FileDefaults::setObject(const QString &key, const QVariant &value)
{
    return replace(key, value, nullptr, nullptr);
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
    const auto decoded = decodedWithGeneration(key, kind, read);
    return decoded ? decoded->first : nullptr;
}

std::optional<std::pair<Defaults::Decoded, quint64>>
FileDefaults::decodedWithGeneration(const QString &key, const void *kind, const Reader &read)
{
    QMutexLocker locker(&m_mutex);
    const Entry *entry = loadedEntry(key, locker);
    if (!entry) {
        return std::nullopt;
    }
    if (entry->kind == kind && entry->decoded) {
        return std::pair(entry->decoded, entry->generation);
    }
    const QVariant stored = entry->value;
    const quint64 generation = entry->generation;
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
    return std::pair(reading.value, generation);
}

QFuture<Outcome> FileDefaults::setDecodedObject(const QString &key, const void *kind,
                                                const Replacement &replacement)
{
    return replace(key, replacement.stored, kind, replacement.value);
}

QFuture<Outcome> FileDefaults::changeDecodedObject(const QString &key, const void *kind, const Reader &read,
                                                   Change change)
{
    std::unique_ptr<Job> job = makeJob([this, key, kind, read, change = std::move(change)] {
        // Should the value be set meanwhile, the change applies to that value too, and is
        // done only once that merged value is on the disk.
        for (;;) {
            const auto decoded = decodedWithGeneration(key, kind, read);
            if (!decoded) {
                return notRead(key);
            }
            const auto [current, generation] = *decoded;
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
    QMutexLocker locker(&m_mutex);
    if (!m_filesBusyAtStart.isEmpty()) {
        return QtFuture::makeReadyFuture(notRead(key));
    }
    if (isUnreadApartLocked(key)) {
        // It waits for the read, not in the writer's line: other keys are written meanwhile.
        QFuture<Outcome> changed = job->promise.future();
        apartReadLocked(key)->changes.push_back(std::move(job));
        return changed;
    }
    return enqueue(std::move(job));
}

QStringList FileDefaults::filesBusyAtStart() const
{
    return m_filesBusyAtStart;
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
    {
        QMutexLocker locker(&m_mutex);
        asides = m_entries[key].asidePending;
    }
    for (const QString &asideKey : asides) {
        if (const Outcome keptAside = persist(asideKey); !keptAside) {
            return keptAside;
        }
        QMutexLocker locker(&m_mutex);
        m_entries[key].asidePending.removeOne(asideKey);
    }
    QVariant written;
    quint64 generation = 0;
    bool fileUnreadable = false;
    {
        QMutexLocker locker(&m_mutex);
        const Entry &entry = m_entries[key];
        fileUnreadable = entry.fileUnreadable;
        written = value.value_or(entry.value);
        generation = entry.generation;
    }
    if (fileUnreadable) {
        if (const Outcome aside = movedAside(fileOf(key), AsideName::unreadable); !aside) {
            return aside;
        }
        QMutexLocker locker(&m_mutex);
        m_entries[key].fileUnreadable = false;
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
        if (m_formerFileUnreadable || m_folderUnlisted || !m_filesBusyAtStart.isEmpty()) {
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
        // Every key, also one whose file failed to read and so holds no value; a key read
        // apart is waited for.
        const Entry *entry = loadedEntry(key, locker);
        // A value that could not be read, or read only in part, may name anything.
        if (!entry || entry->fileReadFailed || entry->fileUnreadable || entry->unreadable.isValid()) {
            return std::nullopt;
        }
        if (entry->value.isValid()) {
            stored << entry->value;
        }
    }
    return stored;
}

std::unique_ptr<FileDefaults::Job> FileDefaults::makeJob(std::function<Outcome()> work)
{
    auto job = std::make_unique<Job>();
    job->work = std::move(work);
    job->promise.start();
    return job;
}

QFuture<Outcome> FileDefaults::enqueue(std::unique_ptr<Job> job) const
{
    QFuture<Outcome> future = job->promise.future();
    {
        std::lock_guard lock(m_queueMutex);
        m_queue.push_back(std::move(job));
    }
    m_queueChanged.notify_one();
    return future;
}

QFuture<Outcome> FileDefaults::enqueue(std::function<Outcome()> work)
{
    return enqueue(makeJob(std::move(work)));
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
