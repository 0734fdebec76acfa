/*
 * Reads a JSON array of recipes into entries that pair an output file name with an ArtRecipe. Any
 * init picture is loaded relative to the list's folder. Each item is checked as it is read, and
 * the first bad item ends the whole read with an error message and no entries. Missing keys take
 * QJsonValue's defaults of empty strings and zeros. A missing width or height therefore fails
 * validation, while a missing seed, style or strength is accepted.
 */
#include "ArtRecipeList.h"

#include "ArtGenerator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace artgen {

std::optional<QList<ArtRecipeList::Entry>> ArtRecipeList::read(const QString &path, QString *error)
{
    // Writes the message only when the caller gave somewhere to put it. It returns nullopt, so
    // each failure is a single return statement.
    const auto fail = [error](const QString &message) {
        if (error) {
            *error = message;
        }
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse error yields a null document, which is not an array. Bad JSON and valid JSON of
    // another shape both land here.
    if (!document.isArray()) {
        return fail(
            QStringLiteral("%1 is not a JSON array of recipes (%2)").arg(path, parseError.errorString()));
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    QList<Entry> entries;
    const QJsonArray items = document.array();
    for (qsizetype index = 0; index < items.size(); ++index) {
        // An item that is not an object becomes an empty object, and its missing file name then
        // fails the check below.
        const QJsonObject item = items.at(index).toObject();
        Entry entry;
        entry.file = item.value(QLatin1String("file")).toString();
        entry.recipe.prompt = item.value(QLatin1String("prompt")).toString();
        // toInteger gives a 64-bit signed value; the cast wraps negative seeds modulo 2^64.
        entry.recipe.seed = static_cast<std::uint64_t>(item.value(QLatin1String("seed")).toInteger());
        entry.recipe.style = item.value(QLatin1String("style")).toString();
        entry.recipe.width = item.value(QLatin1String("width")).toInt();
        entry.recipe.height = item.value(QLatin1String("height")).toInt();
        entry.recipe.initStrength = item.value(QLatin1String("strength")).toDouble();
        const QString init = item.value(QLatin1String("init")).toString();
        if (!init.isEmpty()) {
            // The init path is resolved against the list's folder, not the working directory.
            entry.recipe.initImage = QImage(folder.filePath(init));
            if (entry.recipe.initImage.isNull()) {
                return fail(
                    QStringLiteral("recipe %1: cannot read the init picture %2").arg(index).arg(init));
            }
        }
        // A name containing '/' is refused, so the name cannot point into another folder. This
        // check runs after the init picture is read, so an unreadable picture is reported first.
        if (entry.file.isEmpty() || entry.file.contains(QLatin1Char('/')) ||
            !ArtGenerator::isValid(entry.recipe)) {
            return fail(QStringLiteral("recipe %1 needs a plain file name, a known style, a size of 1 to %2 "
                                       "and a strength of 0 to 1")
                            .arg(index)
                            .arg(ArtGenerator::maximumSide));
        }
        entries << entry;
    }
    return entries;
}

} // namespace artgen
