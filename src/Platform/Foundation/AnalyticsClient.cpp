/*
 * Holds the process-wide analytics client: shared makes a file-backed one on first use, and
 * setShared replaces it; passing null makes the next shared call build a new one.
 */
#include "AnalyticsClient.h"

#include "FileAnalyticsClient.h"

namespace {

std::shared_ptr<AnalyticsClient> &sharedClient()
{
    static std::shared_ptr<AnalyticsClient> client;
    return client;
}

} // namespace

std::shared_ptr<AnalyticsClient> AnalyticsClient::shared()
{
    std::shared_ptr<AnalyticsClient> &client = sharedClient();
    if (!client) {
        client = std::make_shared<FileAnalyticsClient>(FileAnalyticsClient::standardFilePath());
    }
    return client;
}

void AnalyticsClient::setShared(std::shared_ptr<AnalyticsClient> client)
{
    sharedClient() = std::move(client);
}
