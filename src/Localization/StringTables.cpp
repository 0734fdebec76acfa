/*
 * Loads string tables from JSON files on demand and keeps each parsed table, by file path, in one
 * process-wide store guarded by a mutex. text builds the path from the current directory and the
 * table name, parses the file on first use, and then looks the key up. setDirectory only changes
 * where later paths point.
 */
#include "StringTables.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>

Q_LOGGING_CATEGORY(stringTablesLog, "vesk.strings")

namespace {

using Table = QHash<QString, QString>;

struct LoadedTables
{
    QMutex mutex;
    QString directory = StringTables::defaultDirectory;
    QHash<QString, Table> byFile;
};

LoadedTables &loadedTables()
{
    // A function-local static, so the store is built on first use from whichever thread asks
    // first.
    static LoadedTables tables;
    return tables;
}

// A table that cannot be read counts as empty, so its keys fall back like missing ones.
Table parse(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(stringTablesLog) << "no string table at" << filePath;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        qCWarning(stringTablesLog) << "unreadable string table" << filePath << error.errorString();
        return {};
    }
    Table table;
    const QJsonObject texts = document.object();
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        // Values that are not strings, such as numbers or nested objects, are skipped, so their
        // keys read as missing.
        if (text->isString()) {
            table.insert(text.key(), text->toString());
        }
    }
    return table;
}

} // namespace

std::optional<QString> StringTables::text(const QString &table, const QString &key)
{
    LoadedTables &tables = loadedTables();
    const QMutexLocker lock(&tables.mutex);
    const QString filePath = tables.directory + u'/' + table + QStringLiteral(".json");
    auto loaded = tables.byFile.constFind(filePath);
    if (loaded == tables.byFile.cend()) {
        // A failed parse is stored too, as an empty table, so a missing file is warned about once
        // per path.
        loaded = tables.byFile.insert(filePath, parse(filePath));
    }
    const auto text = loaded->constFind(key);
    if (text == loaded->cend()) {
        return std::nullopt;
    }
    return *text;
}

void StringTables::setDirectory(const QString &directory)
{
    LoadedTables &tables = loadedTables();
    const QMutexLocker lock(&tables.mutex);
    tables.directory = directory;
}
