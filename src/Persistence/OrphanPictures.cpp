#include "OrphanPictures.h"

#include "Platform/Foundation/Defaults.h"
#include "Platform/Foundation/DurableFile.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

Q_LOGGING_CATEGORY(orphanLog, "vesk.storage.orphans")

namespace {

const QRegularExpression &pictureName()
{
    static const QRegularExpression pattern(
        QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.jpg"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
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

// Every picture name that any stored value holds, in upper case; nothing while something
// stored could not be read, now or at an earlier start.
std::optional<QSet<QString>> namedPictures()
{
    const std::optional<QList<QVariant>> stored = Defaults::standard().everythingStored();
    if (!stored) {
        return std::nullopt;
    }
    QSet<QString> names;
    for (const QVariant &value : *stored) {
        const QString text = searchableText(value);
        for (auto match = pictureName().globalMatch(text); match.hasNext();) {
            names.insert(match.next().captured().toUpper());
        }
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
    const std::optional<QSet<QString>> named = namedPictures();
    if (!named) {
        qCWarning(orphanLog) << "not looking for orphan pictures: something stored could not be read, now or "
                                "at an earlier start";
        return {};
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QRegularExpression wholeName(QRegularExpression::anchoredPattern(pictureName().pattern()),
                                       QRegularExpression::CaseInsensitiveOption);
    QStringList removed;
    const auto removeIfOld = [&](const QFileInfo &file) {
        if (isOldEnough(file, now) && QFile::remove(file.filePath())) {
            removed << file.filePath();
        }
    };
    for (const QString &folder : {FileManager::resultsDirectory(), FileManager::inputsDirectory()}) {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            const QString name = file.fileName();
            const bool orphan = wholeName.match(name).hasMatch() && !named->contains(name.toUpper());
            if (orphan || name.contains(DurableFile::temporarySuffix)) {
                removeIfOld(file);
            }
        }
    }
    for (const QFileInfo &file : QDir(FileDefaults::standardFolder()).entryInfoList(QDir::Files)) {
        if (file.fileName().contains(DurableFile::temporarySuffix)) {
            removeIfOld(file);
        }
    }
    if (!removed.isEmpty()) {
        qCInfo(orphanLog) << "removed" << removed.size() << "files that no stored record names";
    }
    return removed;
}
