#include "FeedbackPresenterProtocol.h"

#include "AppLinks.h"
#include "Platform/Services/UrlOpener.h"

void FeedbackPresenterProtocol::presentFeedbackForm()
{
    UrlOpener &opener = UrlOpener::shared();
    if (AppLinks::feedbackForm.isValid() && opener.canOpen(AppLinks::feedbackForm)) {
        opener.open(AppLinks::feedbackForm);
    }
}
