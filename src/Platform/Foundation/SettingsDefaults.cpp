#include "SettingsDefaults.h"

#include "AppConfiguration.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(defaultsLog, "vesk.defaults")

SettingsDefaults::SettingsDefaults(const QString &filePath)
    : m_settings(filePath, QSettings::IniFormat)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
}

QString SettingsDefaults::standardFilePath()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(QStringLiteral("Defaults.ini"));
}

QVariant SettingsDefaults::object(const QString &key) const
{
    const QVariant stored = m_settings.value(key);
    return stored.isValid() ? stored : m_registered.value(key);
}

void SettingsDefaults::setObject(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError) {
        qCWarning(defaultsLog) << "could not write the defaults file" << m_settings.fileName();
    }
}

void SettingsDefaults::removeObject(const QString &key)
{
    m_settings.remove(key);
    m_settings.sync();
}

void SettingsDefaults::registerDefaults(const QVariantMap &defaults)
{
    m_registered.insert(defaults);
}
