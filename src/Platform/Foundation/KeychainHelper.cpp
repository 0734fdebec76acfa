#include "KeychainHelper.h"

#include "SystemKeychain.h"

// The keychain, asked one call at a time until a call gets no answer in time.
class KeychainHelper::Store : public Keychain
{
public:
    explicit Store(std::unique_ptr<Keychain> keychain)
        : m_keychain(std::move(keychain))
    {}

    Reading read(const QString &key) override
    {
        const std::lock_guard lock(m_mutex);
        if (m_off) {
            return {Answer::failed, std::nullopt};
        }
        const Reading reading = m_keychain->read(key);
        m_off = reading.answer == Answer::noAnswer;
        return reading;
    }

    Answer write(const QString &key, const QString &value) override
    {
        const std::lock_guard lock(m_mutex);
        if (m_off) {
            return Answer::failed;
        }
        const Answer answer = m_keychain->write(key, value);
        m_off = answer == Answer::noAnswer;
        return answer;
    }

private:
    const std::unique_ptr<Keychain> m_keychain;
    // Held for the whole call, so that callers wait for a call that hangs instead of
    // starting more of them.
    std::mutex m_mutex;
    bool m_off = false;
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
    return store()->read(deviceIDKey).value;
}

void KeychainHelper::writeDeviceID(const QString &identifier)
{
    store()->write(deviceIDKey, identifier);
}

void KeychainHelper::setKeychain(std::unique_ptr<Keychain> keychain)
{
    const std::lock_guard lock(m_mutex);
    m_store = keychain ? std::make_shared<Store>(std::move(keychain)) : nullptr;
}
