#pragma once

#include "Defaults.h"

#include <QSettings>

// Defaults in a file written through QSettings: each write replaces the file atomically
// and at once, so a crash never leaves it half written, and a lock file keeps two
// processes from writing it together. The file holds the values in Qt's binary data
// stream form: data blobs round-trip byte for byte, and a collection of thousands of
// artworks is written in a few milliseconds (an INI file needs ten times as long).
// A file that cannot be read is set aside as "<file>.unreadable", never overwritten.
class SettingsDefaults : public Defaults
{
public:
    explicit SettingsDefaults(const QString &filePath);

    QVariant object(const QString &key) const override;
    void setObject(const QString &key, const QVariant &value) override;
    void removeObject(const QString &key) override;
    void registerDefaults(const QVariantMap &defaults) override;

    // The file of the standard store in the data folder.
    static QString standardFilePath();

private:
    mutable QSettings m_settings;
    QVariantMap m_registered;
};
