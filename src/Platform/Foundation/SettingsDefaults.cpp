/*
 * Registers a QSettings format that stores the whole map as one QDataStream at a fixed stream
 * version. The file is opened only after preparedPath() has set aside a file that does not read
 * back. Lookups fall back from stored values to registered defaults, which live only in memory,
 * and each set or remove syncs at once.
 */
#include "SettingsDefaults.h"

#include "AppConfiguration.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(defaultsLog, "vesk.defaults")

namespace {

bool readValues(QIODevice &device, QSettings::SettingsMap &values)
{
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_6_4);
    in >> values;
    // A read counts only when the stream has no error and every byte was used, so trailing bytes
    // also make a file unreadable.
    return in.status() == QDataStream::Ok && in.atEnd();
}

bool writeValues(QIODevice &device, const QSettings::SettingsMap &values)
{
    QDataStream out(&device);
    out.setVersion(QDataStream::Qt_6_4);
    out << values;
    return out.status() == QDataStream::Ok;
}

QSettings::Format valuesFormat()
{
    // The format is registered once, and every instance reuses the same format id.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("defaults"), readValues, writeValues);
    return format;
}

// Makes the file's folder and moves an unreadable file out of the way before QSettings
// opens the path, so the next write starts a new file and the old bytes stay on disk.
QString preparedPath(const QString &filePath)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly)) {
        QSettings::SettingsMap values;
        if (!readValues(file, values)) {
            file.close();
            const QString aside = filePath + QStringLiteral(".unreadable");
            // Any older copy is removed first, because QFile::rename fails when the target already
            // exists.
            QFile::remove(aside);
            QFile::rename(filePath, aside);
            qCWarning(defaultsLog) << "the defaults file could not be read; it was kept as" << aside;
        }
    }
    return filePath;
}

} // namespace

SettingsDefaults::SettingsDefaults(const QString &filePath)
    : m_settings(preparedPath(filePath), valuesFormat())
{}

QString SettingsDefaults::standardFilePath()
{
    return QDir(AppConfiguration::dataDirectory()).filePath(QStringLiteral("Defaults.data"));
}

QVariant SettingsDefaults::object(const QString &key) const
{
    const QVariant stored = m_settings.value(key);
    // A stored value wins. Only a key with no valid stored value gets the registered default, and
    // a key that is neither stored nor registered gives an invalid QVariant.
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
