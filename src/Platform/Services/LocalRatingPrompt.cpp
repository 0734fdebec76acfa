/*
 * Counts every request and logs its number at info level under vesk.services.rating.
 */
#include "LocalRatingPrompt.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(ratingLog, "vesk.services.rating")

void LocalRatingPrompt::requestReview()
{
    ++m_requests;
    qCInfo(ratingLog) << "review requested, time" << m_requests;
}
