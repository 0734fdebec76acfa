#include "FileManager.h"

#include "AppConfiguration.h"

#include <QDir>
#include <QFileInfo>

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
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(u'\0')) && name != QLatin1String(".") && name != QLatin1String("..");
}
