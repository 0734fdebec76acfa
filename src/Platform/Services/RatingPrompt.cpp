/*
 * Holds the shared rating prompt, a LocalRatingPrompt until setShared replaces it.
 */
#include "RatingPrompt.h"

#include "LocalRatingPrompt.h"

RatingPrompt &RatingPrompt::shared()
{
    return sharedInstanceOf<RatingPrompt, LocalRatingPrompt>().get();
}

void RatingPrompt::setShared(std::unique_ptr<RatingPrompt> prompt)
{
    sharedInstanceOf<RatingPrompt, LocalRatingPrompt>().replace(std::move(prompt));
}
