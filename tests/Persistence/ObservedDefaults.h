#pragma once

#include "Platform/Foundation/Defaults.h"

#include <functional>
#include <memory>

// A defaults store that tells the test about each write before passing it on, so a
// test can see what else had happened by the time a value was stored.
class ObservedDefaults : public Defaults
{
public:
    ObservedDefaults(std::unique_ptr<Defaults> store, std::function<void(const QString &key)> beforeWrite)
        : m_store(std::move(store))
        , m_beforeWrite(std::move(beforeWrite))
    {}

    QVariant object(const QString &key) const override { return m_store->object(key); }
    void setObject(const QString &key, const QVariant &value) override
    {
        m_beforeWrite(key);
        m_store->setObject(key, value);
    }
    void removeObject(const QString &key) override
    {
        m_beforeWrite(key);
        m_store->removeObject(key);
    }
    void registerDefaults(const QVariantMap &defaults) override { m_store->registerDefaults(defaults); }

private:
    std::unique_ptr<Defaults> m_store;
    std::function<void(const QString &key)> m_beforeWrite;
};
