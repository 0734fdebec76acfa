#include "KeychainHelper.h"

#include "SystemKeychain.h"

struct KeychainHelper::Store
{
    explicit Store(std::unique_ptr<Keychain> keychain)
        : keychain(std::move(keychain))
    {}

    const std::unique_ptr<Keychain> keychain;
    // Held while the keychain is asked, so that one answer serves every caller.
    std::mutex mutex;
    bool read = false;
    bool written = false;
    // A keychain that once did not answer in time is not asked again in this run.
    bool unanswered = false;
    std::optional<QString> deviceID;
};

KeychainHelper &KeychainHelper::shared()
{
    static KeychainHelper helper;
    return helper;
}

std::shared_ptr<KeychainHelper::Store> KeychainHelper::store()
{
    const std::lock_guard lock(m_mutex);
    if (!m_store) {
        m_store = std::make_shared<Store>(std::make_unique<SystemKeychain>(service));
    }
    return m_store;
}

std::optional<QString> KeychainHelper::deviceID()
{
    const std::shared_ptr<Store> store = this->store();
    const std::lock_guard lock(store->mutex);
    if (!store->read && !store->unanswered) {
        store->read = true;
        const Keychain::Reading reading = store->keychain->read(deviceIDKey);
        store->unanswered = reading.outcome == Keychain::Outcome::noAnswer;
        if (reading.value) {
            store->deviceID = reading.value;
        }
    }
    return store->deviceID;
}

bool KeychainHelper::copyDeviceID(const QString &identifier)
{
    const std::shared_ptr<Store> store = this->store();
    const std::lock_guard lock(store->mutex);
    if (store->deviceID) {
        return false;
    }
    store->deviceID = identifier;
    if (!store->written && !store->unanswered) {
        store->written = true;
        store->unanswered = store->keychain->write(deviceIDKey, identifier) == Keychain::Outcome::noAnswer;
    }
    return true;
}

void KeychainHelper::setKeychain(std::unique_ptr<Keychain> keychain)
{
    const std::lock_guard lock(m_mutex);
    m_store = keychain ? std::make_shared<Store>(std::move(keychain)) : nullptr;
}
