#include "OrphanPictures.h"

#include "Platform/Foundation/AppConfiguration.h"
#include "Platform/Foundation/DataFolderLock.h"
#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/RegularFile.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <dirent.h>

Q_LOGGING_CATEGORY(orphanLog, "vesk.storage.orphans")

namespace {

// A picture is named after a UUID, mostly its own record's: a record whose name was damaged
// still holds that UUID as its id, so every UUID a value holds keeps the picture of that name.
const QRegularExpression &uuid()
{
    static const QRegularExpression pattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}
// "<UUID>.jpg": 36 letters and 4.
constexpr qsizetype pictureNameLength = 40;

void addPictureNamesIn(const QString &text, QSet<QString> &names)
{
    for (auto match = uuid().globalMatch(text); match.hasNext();) {
        names.insert(match.next().captured().toUpper() + QStringLiteral(".JPG"));
    }
}

// Stored values are mostly JSON blobs; anything else is searched in its JSON form.
QString searchableText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray) {
        return QString::fromUtf8(value.toByteArray());
    }
    if (value.typeId() == QMetaType::QString) {
        return value.toString();
    }
    return QString::fromUtf8(QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson());
}

// A list belongs to the copy it was made from: another copy that takes the same name later
// (once the first was removed by hand) differs in size or time.
QByteArray fingerprint(const QFileInfo &copy)
{
    return "copy " + QByteArray::number(copy.size()) + ' ' +
           QByteArray::number(copy.lastModified().toMSecsSinceEpoch());
}

// "copy <size> <time>", a name a line, and "end": a list without its end is not whole.
QByteArray listBytes(const QFileInfo &copy, const QSet<QString> &names)
{
    QByteArray bytes = fingerprint(copy) + '\n';
    for (const QString &name : names) {
        bytes += name.toLatin1() + '\n';
    }
    return bytes + "end\n";
}

std::optional<QSet<QString>> listedNames(const QFileInfo &copy)
{
    const std::optional<QByteArray> bytes =
        RegularFile::readAll(copy.filePath() + OrphanPictures::namesListSuffix);
    if (!bytes) {
        return std::nullopt;
    }
    QList<QByteArray> lines = bytes->split('\n');
    if (lines.size() < 3 || lines.takeFirst() != fingerprint(copy) || lines.takeLast() != QByteArray() ||
        lines.takeLast() != "end") {
        return std::nullopt;
    }
    QSet<QString> names;
    for (const QByteArray &line : std::as_const(lines)) {
        const QString name = QString::fromLatin1(line);
        if (!FileManager::isPictureName(name)) {
            return std::nullopt;
        }
        names.insert(name.toUpper());
    }
    return names;
}

// Adds every picture name anywhere in the file's bytes, as one-byte text or as two-byte text
// (the stream's form): zero bytes are left out before looking, which at worst finds more
// names. A piece at a time, so a large file never sits in memory whole. What is not a
// regular file holds no names; false when the file cannot be read.
bool addNamesInFile(const QString &path, QSet<QString> &names)
{
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadOnly)) {
        return errno == RegularFile::notRegular || errno == ENOENT;
    }
    constexpr qint64 pieceSize = 1 << 20;
    QByteArray carried;
    for (;;) {
        const QByteArray piece = file.read(pieceSize);
        if (file.error() != QFileDevice::NoError) {
            return false;
        }
        if (piece.isEmpty()) {
            return true;
        }
        QByteArray searched = carried + piece;
        // A name cut by the piece's end begins in what is carried over, two bytes a letter at most.
        carried = searched.right(2 * pictureNameLength);
        searched.removeIf([](char byte) { return byte == '\0'; });
        addPictureNamesIn(QString::fromLatin1(searched), names);
    }
}

// The same for every file in a folder and in the folders within it (links to folders are
// not followed); false when any of them cannot be listed or read.
bool addNamesInFolder(const QString &path, QSet<QString> &names)
{
    DIR *const listing = ::opendir(QFile::encodeName(path).constData());
    if (!listing) {
        return false;
    }
    ::closedir(listing);
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(entries.cbegin(), entries.cend(), [&](const QFileInfo &entry) {
        return entry.isDir() && !entry.isSymLink() ? addNamesInFolder(entry.filePath(), names)
                                                   : addNamesInFile(entry.filePath(), names);
    });
}

// Every picture name in a copy: a file's bytes, or the files of a folder (a key's file that
// was a folder is kept aside as it is).
std::optional<QSet<QString>> scannedNames(const QFileInfo &copy)
{
    QSet<QString> names;
    const bool read =
        copy.isDir() ? addNamesInFolder(copy.filePath(), names) : addNamesInFile(copy.filePath(), names);
    return read ? std::optional(std::move(names)) : std::nullopt;
}

// The names a kept-aside copy holds: from its list, else from its bytes, listed then.
std::optional<QSet<QString>> namesInCopy(const QString &path)
{
    const QFileInfo copy(path);
    if (std::optional<QSet<QString>> listed = listedNames(copy)) {
        return listed;
    }
    std::optional<QSet<QString>> scanned = scannedNames(copy);
    if (!scanned) {
        qCWarning(orphanLog) << "cannot read the kept-aside copy" << path;
        return std::nullopt;
    }
    const Outcome listed =
        DurableFile::write(path + OrphanPictures::namesListSuffix, listBytes(copy, *scanned));
    if (!listed) {
        qCWarning(orphanLog).noquote() << "the copy is read again at the next start -" << listed.problem();
    }
    return scanned;
}

// Every picture name that any stored value or kept-aside copy holds, in upper case; nothing
// while something stored could not be read at this start, or a kept-aside copy cannot be read.
std::optional<QSet<QString>> namedPictures()
{
    Defaults &defaults = Defaults::standard();
    const std::optional<QList<QVariant>> stored = defaults.everythingStored();
    if (!stored) {
        qCWarning(orphanLog) << "not looking for orphan pictures: something stored could not be read";
        return std::nullopt;
    }
    QSet<QString> names;
    for (const QVariant &value : *stored) {
        addPictureNamesIn(searchableText(value), names);
    }
    // Looked for after the values: what this run keeps aside meanwhile was among them.
    for (const QString &copy : defaults.keptAsideFiles()) {
        const std::optional<QSet<QString>> inCopy = namesInCopy(copy);
        if (!inCopy) {
            return std::nullopt;
        }
        names.unite(*inCopy);
    }
    return names;
}

bool isOldEnough(const QFileInfo &file, const QDateTime &now)
{
    return file.lastModified().secsTo(now) >= OrphanPictures::minimumAgeSeconds;
}

} // namespace

QStringList OrphanPictures::sweep()
{
    const QDateTime now = QDateTime::currentDateTime();
    QStringList removed;
    const auto removeIfOld = [&](const QFileInfo &file) {
        if (isOldEnough(file, now) && QFile::remove(file.filePath())) {
            removed << file.filePath();
        }
    };
    // A half-written file is named by nothing, whatever could not be read.
    const QString halfWritten = QLatin1Char('*') + DurableFile::temporarySuffix + QLatin1Char('*');
    const QFileInfo formerFile(FileDefaults::formerStandardFile());
    const std::pair<QString, QString> halfWrittenPlaces[] = {
        {FileManager::resultsDirectory(), halfWritten},
        {FileManager::inputsDirectory(), halfWritten},
        {FileDefaults::standardFolder(), halfWritten},
        {formerFile.absolutePath(), formerFile.fileName() + halfWritten},
        // So is a file a start marked to read the folder's clock, and crashed before removing.
        {AppConfiguration::dataDirectory(), DataFolderLock::clockFilePrefix + QLatin1Char('*')},
    };
    for (const auto &[folder, pattern] : halfWrittenPlaces) {
        for (const QFileInfo &file : QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden)) {
            removeIfOld(file);
        }
    }

    if (const std::optional<QSet<QString>> named = namedPictures()) {
        for (const QString &folder : {FileManager::resultsDirectory(), FileManager::inputsDirectory()}) {
            for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
                const QString name = file.fileName();
                if (FileManager::isPictureName(name) && !named->contains(name.toUpper())) {
                    removeIfOld(file);
                }
            }
        }
    }
    if (!removed.isEmpty()) {
        qCInfo(orphanLog) << "removed" << removed.size() << "files that no stored record names";
    }
    return removed;
}
