#include "SystemSettingsChoices.h"

#include "AppConfiguration.h"
#include "DurableFile.h"
#include "FileManager.h"
#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QString languageKey = u"preferredLanguage"_s;
const QString cameraKey = u"cameraAllowed"_s;

} // namespace

QString SystemSettingsChoices::filePath()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(u"System/AppSettings.json"_s);
}

SystemSettingsChoices::Values SystemSettingsChoices::read()
{
    Values values;
    const std::optional<QByteArray> bytes = RegularFile::readAll(filePath());
    if (!bytes) {
        values.busy = errno == RegularFile::busy;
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
    QJsonObject stored{{cameraKey, values.cameraAllowed}};
    if (values.preferredLanguage) {
        stored.insert(languageKey, *values.preferredLanguage);
    }
    return DurableFile::write(path, QJsonDocument(stored).toJson(QJsonDocument::Indented));
}
