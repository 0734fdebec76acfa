#pragma once

#include "Platform/Foundation/SharedInstance.h"

// The system's prompt that asks the user to rate the app in the store. The system
// decides whether it shows; the app only asks.
class RatingPrompt
{
public:
    virtual ~RatingPrompt() = default;
    virtual void requestReview() = 0;

    static RatingPrompt &shared();
    static void setShared(std::unique_ptr<RatingPrompt> prompt);
};
