/*
 * Reads and writes the platform's settings file, a JSON object with a language text and a camera
 * Boolean. Under a mutex it keeps the values last read or written, together with the path they
 * came from. A read that finds the file busy returns those remembered values marked busy. write
 * refuses values marked busy and remembers only what it wrote successfully.
 */
#include "SystemSettingsChoices.h"

#include "AppConfiguration.h"
#include "DurableFile.h"
#include "FileManager.h"
#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

const QString languageKey = u"preferredLanguage"_s;
const QString cameraKey = u"cameraAllowed"_s;

// What the file held when it was last read or written, by its path: the launch reads it, and
// later reads that find it busy go on from there.
struct LastKnown
{
    std::mutex mutex;
    QString path;
    SystemSettingsChoices::Values values;

    void remember(const QString &at, const SystemSettingsChoices::Values &known)
    {
        const std::lock_guard lock(mutex);
        path = at;
        values = known;
    }

    SystemSettingsChoices::Values recall(const QString &at)
    {
        const std::lock_guard lock(mutex);
        // Values remembered for another path would be stale, so a different path recalls the
        // defaults.
        return path == at ? values : SystemSettingsChoices::Values();
    }
};

LastKnown &lastKnown()
{
    static LastKnown known;
    return known;
}

} // namespace

QString SystemSettingsChoices::filePath()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(u"System/AppSettings.json"_s);
}

SystemSettingsChoices::Values SystemSettingsChoices::read()
{
    const QString path = filePath();
    const std::optional<QByteArray> bytes = RegularFile::readAll(path);
    // Only the busy case falls back on the remembered values; any other read failure, a missing
    // file among them, gives the defaults.
    if (!bytes && errno == RegularFile::busy) {
        Values known = lastKnown().recall(path);
        known.busy = true;
        return known;
    }
    Values values;
    if (!bytes) {
        // The defaults are remembered too, so a later busy read of the same path goes on from them
        // rather than from older values.
        lastKnown().remember(path, values);
        return values;
    }
    // Each value stands on its own: one the platform cannot read keeps its default.
    const QJsonObject stored = QJsonDocument::fromJson(*bytes).object();
    if (const QJsonValue language = stored.value(languageKey);
        language.isString() && !language.toString().isEmpty()) {
        values.preferredLanguage = language.toString();
    }
    if (const QJsonValue camera = stored.value(cameraKey); camera.isBool()) {
        values.cameraAllowed = camera.toBool();
    }
    lastKnown().remember(path, values);
    return values;
}

Outcome SystemSettingsChoices::write(const Values &values)
{
    const QString path = filePath();
    if (values.busy) {
        return Outcome::failed(QStringLiteral("%1 was busy when it was read").arg(path));
    }
    if (const Outcome folder = Outcome::unless(FileManager::createDirectoryIfNeeded(QFileInfo(path).path()));
        !folder) {
        return folder;
    }
    // The camera value is always written; the language only when there is one, so a missing key
    // reads back as none.
    QJsonObject stored{{cameraKey, values.cameraAllowed}};
    if (values.preferredLanguage) {
        stored.insert(languageKey, *values.preferredLanguage);
    }
    const Outcome written = DurableFile::write(path, QJsonDocument(stored).toJson(QJsonDocument::Indented));
    // A failed write leaves the remembered values as they were.
    if (written) {
        lastKnown().remember(path, values);
    }
    return written;
}
