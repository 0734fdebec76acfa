#pragma once

// Screens that can show the feedback form about a result adopt this. The phone shows
// the form in an in-app browser; on the desktop it opens in the user's browser.
class FeedbackPresenterProtocol
{
public:
    virtual ~FeedbackPresenterProtocol() = default;
    // Opens the feedback form's address; nothing happens when it cannot be opened.
    void presentFeedbackForm();
};
