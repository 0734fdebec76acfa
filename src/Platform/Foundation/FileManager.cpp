/*
 * Derives the app's storage folders from the configured data folder (Documents, with Results and
 * Inputs inside it) and checks names taken from stored data before they are used as file names.
 */
#include "FileManager.h"

#include "AppConfiguration.h"
#include "JsonForm.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString FileManager::documentsDirectory()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(QStringLiteral("Documents"));
}

QString FileManager::resultsDirectory()
{
    return QDir(documentsDirectory()).filePath(QStringLiteral("Results"));
}

QString FileManager::inputsDirectory()
{
    return QDir(documentsDirectory()).filePath(QStringLiteral("Inputs"));
}

std::optional<QString> FileManager::createDirectoryIfNeeded(const QString &path)
{
    // Anything already at the path, even a plain file, counts as done: no error text is given and
    // nothing is made.
    if (QFileInfo::exists(path)) {
        return std::nullopt;
    }
    if (!QDir().mkpath(path)) {
        return QStringLiteral("cannot create the folder %1").arg(path);
    }
    return std::nullopt;
}

bool FileManager::isPlainFileName(const QString &name)
{
    // Both slash kinds and NUL are refused, since any of them could turn a name into a path.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(u'\0')) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString FileManager::pictureName(const QUuid &id)
{
    return JsonForm::fromUuid(id) + QStringLiteral(".jpg");
}

bool FileManager::isPictureName(const QString &name)
{
    // Built once and shared by all calls; the anchored pattern refuses longer names that merely
    // contain a picture name.
    static const QRegularExpression pictureName(
        QRegularExpression::anchoredPattern(
            QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.jpg")),
        QRegularExpression::CaseInsensitiveOption);
    return pictureName.match(name).hasMatch();
}
