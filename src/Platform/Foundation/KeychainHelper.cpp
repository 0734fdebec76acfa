#include "KeychainHelper.h"

#include "SystemKeychain.h"

KeychainHelper::KeychainHelper()
    : m_keychain([] { return std::make_unique<SystemKeychain>(service); })
{}

KeychainHelper &KeychainHelper::shared()
{
    static KeychainHelper helper;
    return helper;
}
