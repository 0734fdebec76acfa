#pragma once

#include "Platform/Foundation/Keychain.h"

#include <QHash>
#include <QThread>
#include <atomic>

// A keychain in memory, with switches that make reads or writes fail.
class InMemoryKeychain : public Keychain
{
public:
    std::optional<QString> read(const QString &key) override
    {
        ++reads;
        lastReader = QThread::currentThread();
        if (failReads || !items.contains(key)) {
            return std::nullopt;
        }
        return items.value(key);
    }

    bool write(const QString &key, const QString &value) override
    {
        ++writes;
        if (failWrites) {
            return false;
        }
        items.insert(key, value);
        return true;
    }

    QHash<QString, QString> items;
    bool failReads = false;
    bool failWrites = false;
    int reads = 0;
    std::atomic<QThread *> lastReader = nullptr;
    int writes = 0;
};
