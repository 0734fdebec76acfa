#include "Defaults.h"

#include "FileDefaults.h"

#include <QMutex>
#include <QSet>

namespace {

struct StandardDefaults
{
    QMutex mutex;
    std::unique_ptr<Defaults> store;
    QSet<QString> keysReadApart;
};

StandardDefaults &standardDefaults()
{
    static StandardDefaults instance;
    return instance;
}

} // namespace

Defaults &Defaults::standard()
{
    // Workers store and read too, so the first use may come from any thread.
    StandardDefaults &standard = standardDefaults();
    QMutexLocker locker(&standard.mutex);
    if (!standard.store) {
        standard.store = std::make_unique<FileDefaults>(
            FileDefaults::standardFolder(), FileDefaults::formerStandardFile(), standard.keysReadApart);
    }
    return *standard.store;
}

void Defaults::readApart(const QString &key)
{
    StandardDefaults &standard = standardDefaults();
    QMutexLocker locker(&standard.mutex);
    standard.keysReadApart.insert(key);
}

void Defaults::setStandard(std::unique_ptr<Defaults> defaults)
{
    StandardDefaults &standard = standardDefaults();
    QMutexLocker locker(&standard.mutex);
    const std::unique_ptr<Defaults> replaced = std::exchange(standard.store, std::move(defaults));
    // The store finishes its writes as it goes, outside the lock.
    locker.unlock();
}
