#include "BenchBackend.h"

#include "BenchKeychain.h"
#include "Platform/Foundation/KeychainHelper.h"

#include <cstdio>
#include <memory>

BenchBackend::BenchBackend(const QStringList &backendArguments)
    : m_backend(backendArguments, BackendProcess::Log::discarded)
{
    qputenv("VESK_DATA_DIR", m_folder.path().toUtf8());
    KeychainHelper::shared().setKeychain(std::make_unique<BenchKeychain>());
    // The address comes from the backend process itself, so the app's requests go wherever that
    // process listens.
    qputenv("VESK_BACKEND_URL", m_backend.url().toString().toUtf8());
}

bool BenchBackend::isRunning() const
{
    if (!m_backend.isRunning()) {
        std::fprintf(stderr, "the stand-in backend did not start\n");
    }
    return m_backend.isRunning();
}
