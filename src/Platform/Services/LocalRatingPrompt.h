#pragma once

// Linux has no app store to rate in: this counts and logs the requests and does nothing else.

#include "RatingPrompt.h"

class LocalRatingPrompt : public RatingPrompt
{
public:
    void requestReview() override;

    int requestCount() const { return m_requests; }

private:
    int m_requests = 0;
};
