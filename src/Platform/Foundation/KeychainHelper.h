#pragma once

#include "Keychain.h"

#include <QString>
#include <memory>
#include <mutex>

// The holder of the app's keychain store, where the device identifier is kept too. The
// store may be used from any thread: requests read it on workers, as its answer may be slow.
class KeychainHelper
{
public:
    static inline const QString service = QStringLiteral("com.tessarvine.Vesk");
    static inline const QString deviceIDKey = QStringLiteral("deviceID");

    static KeychainHelper &shared();

    // The store for a worker, kept alive while the worker holds it even when another takes
    // its place meanwhile.
    std::shared_ptr<Keychain> sharedKeychain();
    // For tests: a fake store in place of the system keychain (nullptr restores it).
    void setKeychain(std::unique_ptr<Keychain> keychain);

private:
    KeychainHelper() = default;

    std::mutex m_mutex;
    std::shared_ptr<Keychain> m_keychain; // made on first use
};
