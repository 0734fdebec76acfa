/*
 * Opens the configured feedback address through the shared URL opener.
 */
#include "FeedbackPresenterProtocol.h"

#include "AppLinks.h"
#include "Platform/Services/UrlOpener.h"

void FeedbackPresenterProtocol::presentFeedbackForm()
{
    UrlOpener::shared().openIfPossible(QUrl(AppLinks::feedbackForm()));
}
