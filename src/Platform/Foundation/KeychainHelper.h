#pragma once

#include "Keychain.h"

#include <QString>
#include <memory>
#include <mutex>

// The holder of the app's keychain store, where the device identifier is kept too.
//
// Any thread but the GUI thread may use it: every call asks the keychain, whose answer may
// be slow, so it is called on blockingPool() or a thread of the caller's own, never on the
// pool that decodes pictures. Calls go one at a time; one that comes while another runs waits for
// it and starts no call of its own meanwhile.
//
// A call that gets no answer in time turns the keychain off for the rest of the run, as a
// keychain that hangs does so for good: from then on every read counts as failed and every
// write as failed, without asking it. So a hung keychain costs one wait a run, at most. A
// failure the keychain reports is not remembered: the next call asks again.
class KeychainHelper
{
public:
    static inline const QString service = QStringLiteral("com.tessarvine.Vesk");
    static inline const QString deviceIDKey = QStringLiteral("deviceID");

    static KeychainHelper &shared();

    // The device identifier in the keychain now; none when it holds none or could not be
    // read. Blocks: call it on a worker.
    std::optional<QString> deviceID();
    // Writes `identifier` to the keychain as the device identifier; a failed write is
    // ignored. Blocks: call it on a worker.
    void writeDeviceID(const QString &identifier);

    // For tests: a fake store in place of the system keychain (nullptr restores it), not
    // turned off whatever the one before did.
    void setKeychain(std::unique_ptr<Keychain> keychain);

private:
    class Store;

    KeychainHelper() = default;
    // The store, kept alive while a worker holds it even when another takes its place
    // meanwhile.
    std::shared_ptr<Store> store();

    std::mutex m_mutex;
    std::shared_ptr<Store> m_store; // made on first use
};
