#pragma once

#include "BackendProcess.h"

#include <QStringList>
#include <QTemporaryDir>

// What a benchmark that sends the app's requests has around the app, for as long as it
// lives: the app's data in a folder of its own, a keychain that answers at once, and the
// stand-in backend the requests go to. The backend's log is discarded: reading it would
// wake the GUI thread that is being measured.
class BenchBackend
{
public:
    explicit BenchBackend(const QStringList &backendArguments = {});

    // False, said on standard error, when the backend did not start.
    bool isRunning() const;

private:
    QTemporaryDir m_folder;
    BackendProcess m_backend;
};
