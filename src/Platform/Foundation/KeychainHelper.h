#pragma once

#include "Keychain.h"
#include "SharedInstance.h"

#include <QString>

// The holder of the app's keychain store, where the device identifier is kept too.
class KeychainHelper
{
public:
    static inline const QString service = QStringLiteral("com.tessarvine.Vesk");
    static inline const QString deviceIDKey = QStringLiteral("deviceID");

    static KeychainHelper &shared();

    Keychain &keychain() { return m_keychain.get(); }
    // For tests: a fake store in place of the system keychain (nullptr restores it).
    void setKeychain(std::unique_ptr<Keychain> keychain) { m_keychain.replace(std::move(keychain)); }

private:
    KeychainHelper();

    SharedInstance<Keychain> m_keychain;
};
