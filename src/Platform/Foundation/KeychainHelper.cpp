#include "KeychainHelper.h"

#include "SystemKeychain.h"

KeychainHelper &KeychainHelper::shared()
{
    static KeychainHelper helper;
    return helper;
}

std::shared_ptr<Keychain> KeychainHelper::sharedKeychain()
{
    const std::lock_guard lock(m_mutex);
    if (!m_keychain) {
        m_keychain = std::make_shared<SystemKeychain>(service);
    }
    return m_keychain;
}

void KeychainHelper::setKeychain(std::unique_ptr<Keychain> keychain)
{
    const std::lock_guard lock(m_mutex);
    m_keychain = std::move(keychain);
}
