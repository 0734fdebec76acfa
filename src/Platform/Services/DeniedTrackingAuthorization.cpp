#include "DeniedTrackingAuthorization.h"

#include <QThreadPool>

void DeniedTrackingAuthorization::requestAuthorization(std::function<void(Status status)> completion)
{
    QThreadPool::globalInstance()->start(
        [completion = std::move(completion)] { completion(Status::denied); });
}
