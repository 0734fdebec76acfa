#pragma once

#include "Keychain.h"

// The keychain on the desktop's secret service (through QtKeychain). The secret
// service answers over D-Bus and may be slow, locked or absent (headless machines),
// so each call runs on a worker thread and the caller waits at most `timeout`; an
// answer that does not come in time ends the call with Answer::noAnswer. All instances
// share one worker thread for the life of the process: QtKeychain queues its jobs on
// the thread of the first job ever made, so that thread must not end.
class SystemKeychain : public Keychain
{
public:
    static constexpr int defaultTimeoutMilliseconds = 1500;

    explicit SystemKeychain(const QString &service, int timeoutMilliseconds = defaultTimeoutMilliseconds);
    ~SystemKeychain() override;

    Reading read(const QString &key) override;
    Answer write(const QString &key, const QString &value) override;

private:
    QString m_service;
    int m_timeoutMilliseconds;
};
