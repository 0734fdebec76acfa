#pragma once

#include "Keychain.h"

#include <QString>
#include <memory>
#include <mutex>

// The holder of the app's keychain store, where the device identifier is kept too. It may
// be used from any thread: requests read it on workers, as the keychain's answer may be
// slow. The keychain is asked for the device identifier once a run and told it at most
// once: a keychain that never answers costs one wait a run, not one a request.
class KeychainHelper
{
public:
    static inline const QString service = QStringLiteral("com.tessarvine.Vesk");
    static inline const QString deviceIDKey = QStringLiteral("deviceID");

    static KeychainHelper &shared();

    // The run's device identifier: the keychain's, or the one copied into it earlier in
    // the run; none when there is neither, or the keychain could not be read. Only the
    // first call asks the keychain (calls meanwhile wait for its answer), so it may block:
    // call it on a worker.
    std::optional<QString> deviceID();
    // Keeps `identifier`, found elsewhere, as the run's device identifier and writes it to
    // the keychain, unless the run knows one already: true for the call that made it
    // known. Written once a run, and not at all once the keychain has failed to answer in
    // time; a failed write is not tried again. Blocks: call it on a worker.
    bool copyDeviceID(const QString &identifier);

    // For tests: a fake store in place of the system keychain (nullptr restores it), of
    // which nothing is known yet.
    void setKeychain(std::unique_ptr<Keychain> keychain);

private:
    struct Store;

    KeychainHelper() = default;
    // The store with what the run knows of it, kept alive while a worker holds it even
    // when another takes its place meanwhile.
    std::shared_ptr<Store> store();

    std::mutex m_mutex;
    std::shared_ptr<Store> m_store; // made on first use
};
