#pragma once

#include "SharedInstance.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// The app's key-value defaults: plain values and data blobs under text keys, kept
// between runs, with registered defaults that live in memory for the current run.
class Defaults
{
public:
    virtual ~Defaults() = default;

    // The stored value, else the registered default, else an invalid QVariant.
    virtual QVariant object(const QString &key) const = 0;
    virtual void setObject(const QString &key, const QVariant &value) = 0;
    virtual void removeObject(const QString &key) = 0;
    // Registers defaults for this run; they never replace a stored value.
    virtual void registerDefaults(const QVariantMap &defaults) = 0;

    // The app's store: a file in the data folder, made on first use.
    static Defaults &standard();
    // For tests: another store in place of the standard one (nullptr: a fresh file store on next use).
    static void setStandard(std::unique_ptr<Defaults> defaults);

private:
    static SharedInstance<Defaults> &sharedStandard();
};
