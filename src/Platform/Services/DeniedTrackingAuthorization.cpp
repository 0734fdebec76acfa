/*
 * Each request hands its completion to workerPool, which answers it with denied.
 */
#include "DeniedTrackingAuthorization.h"

#include "Platform/Foundation/RunOnWorker.h"

void DeniedTrackingAuthorization::requestAuthorization(std::function<void(Status status)> completion)
{
    workerPool()->start([completion = std::move(completion)] { completion(Status::denied); });
}
