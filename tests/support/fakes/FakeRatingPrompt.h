#pragma once

#include "CallLog.h"
#include "Platform/Services/RatingPrompt.h"

// A RatingPrompt that counts the requests. Its calls go into CallLog.
class FakeRatingPrompt : public RatingPrompt
{
public:
    void requestReview() override
    {
        CallLog::shared().append(QStringLiteral("rating.request"));
        ++requests;
    }

    int requests = 0;
};
