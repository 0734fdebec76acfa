#pragma once

#include "CallLog.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/Services/TrackingAuthorization.h"

#include <QThreadPool>

// Answers with `answer`, from a worker thread, as the system does.
class FakeTrackingAuthorization : public TrackingAuthorization
{
public:
    void requestAuthorization(std::function<void(Status status)> completion) override
    {
        CallLog::shared().append(QStringLiteral("tracking.request"));
        workerPool()->start([completion = std::move(completion), status = answer] { completion(status); });
    }

    Status answer = Status::denied;
};
