/*
 * Maps the Event enum to and from integer raw values and to display strings. fromRawValue checks
 * an integer against the first and last cases. allEvents builds the list of every case once, by
 * counting up through fromRawValue. AnalyticsManager reports that list as supported, and handles()
 * searches lists like it.
 */
#include "Event.h"

std::optional<Event> Event::fromRawValue(int rawValue)
{
    // Accepts any integer in the closed range from getStartedPageOpened to presetApplied, which
    // matches the enum only while its cases are consecutive and presetApplied stays last. A value
    // one past presetApplied, or one below the first case, gives nullopt.
    if (rawValue < getStartedPageOpened || rawValue > presetApplied) {
        return std::nullopt;
    }
    // Nothing beyond the range test checks the cast, so a gap in the enum's values would yield an
    // Event with no displayName case.
    return Event(static_cast<Case>(rawValue));
}

const QList<Event> &Event::allEvents()
{
    // The list is built on the first call and kept for the program's life. The language makes that
    // first initialisation run once even with concurrent callers, and callers receive a reference.
    static const QList<Event> events = [] {
        QList<Event> all;
        // The condition is the optional for each raw value, so the loop runs from 0 up to the
        // first rejected value and keeps raw-value order. If getStartedPageOpened were not 0,
        // fromRawValue(0) would fail at once, the list would be empty, and AnalyticsManager would
        // report no supported events.
        for (int rawValue = 0; const std::optional<Event> event = fromRawValue(rawValue); ++rawValue) {
            all.append(*event);
        }
        return all;
    }();
    return events;
}

// Some display names differ from their case names on purpose ("Chat Custom Error",
// "Share the App Clicked", ...): the names are what the analytics reports are built on.
QString Event::displayName() const
{
    // The switch has no default branch, so compiler switch warnings flag a case left without a
    // name here. A case added after presetApplied also needs fromRawValue's upper bound moved, or
    // allEvents leaves it out.
    switch (m_value) {
    case getStartedPageOpened:
        return QStringLiteral("Get Started Page Opened");
    // Step numbers are digits in these strings, though the case names spell them as words.
    case tutorialStepOneOpened:
        return QStringLiteral("Tutorial Step 1 Page Opened");
    case tutorialStepTwoOpened:
        return QStringLiteral("Tutorial Step 2 Page Opened");
    case tutorialStepThreeOpened:
        return QStringLiteral("Tutorial Step 3 Page Opened");
    case tutorialPageClosed:
        return QStringLiteral("Tutorial Page Closed");
    case onboardingLoadingOpened:
        return QStringLiteral("Onboarding Loading Opened");
    case onboardingLoadingClosed:
        return QStringLiteral("Onboarding Loading Closed");
    case generationPageOpened:
        return QStringLiteral("Generation Page Opened");
    case initImageSelected:
        return QStringLiteral("Init Image Selected");
    case surpriseMeClicked:
        return QStringLiteral("Surprise Me Clicked");
    case textScanButtonClicked:
        return QStringLiteral("Text Scan Button Clicked");
    case textScanned:
        return QStringLiteral("Text Scanned");
    case styleSelected:
        return QStringLiteral("Style Selected");
    case canvasSizeSelected:
        return QStringLiteral("Canvas Size Selected");
    case generateArtClicked:
        return QStringLiteral("Generate Art Clicked");
    // The string is written "Popup" here and "PopUp" in the case name. Any change to a string's
    // spelling or capitals would show as a different event in the reports.
    case missingInputPopUpShown:
        return QStringLiteral("Missing Input Popup Shown");
    case discoverPageOpened:
        return QStringLiteral("Discover Page Opened");
    case discoverArtClicked:
        return QStringLiteral("Discover Art Clicked");
    case discoverArtPromptCopied:
        return QStringLiteral("Discover Art Prompt Copied");
    case myCollectionPageOpened:
        return QStringLiteral("My Collection Page Opened");
    case moreClicked:
        return QStringLiteral("More Clicked");
    case deleteClicked:
        return QStringLiteral("Delete Clicked");
    case artDeleted:
        return QStringLiteral("Art Deleted");
    case saveToGalleryFailed:
        return QStringLiteral("Save To Gallery Failed");
    case savedToGallery:
        return QStringLiteral("Saved To Gallery");
    case shareClicked:
        return QStringLiteral("Share Clicked");
    case myCollectionArtClicked:
        return QStringLiteral("My Collection Art Clicked");
    case templateClicked:
        return QStringLiteral("Template Clicked");
    case categoryClicked:
        return QStringLiteral("Category Clicked");
    case artPageOpened:
        return QStringLiteral("Art Page Opened");
    case artPageClosed:
        return QStringLiteral("Art Page Closed");
    case promptCopyClicked:
        return QStringLiteral("Prompt Copy Clicked");
    case requestSendClicked:
        return QStringLiteral("Request Send Clicked");
    case requestSent:
        return QStringLiteral("Request Sent");
    case requestAnswered:
        return QStringLiteral("Request Answered");
    case customError:
        return QStringLiteral("Chat Custom Error");
    case textToImageServiceFailed:
        return QStringLiteral("Text To Image Service Failed");
    case imageToImageServiceFailed:
        return QStringLiteral("Image To Image Service Failed");
    case dailyLimitReached:
        return QStringLiteral("Daily Limit Reached");
    case regenarateClicked:
        return QStringLiteral("Regenerate Clicked");
    case regenerateRequestSent:
        return QStringLiteral("Regenerate Request Sent");
    case answerRegenerated:
        return QStringLiteral("Answer Regenerated");
    case settingsPageOpened:
        return QStringLiteral("Settings Page Opened");
    case settingsPageClosed:
        return QStringLiteral("Settings Page Closed");
    case changeLanguageClicked:
        return QStringLiteral("Change Language Clicked");
    case sharetheAppClicked:
        return QStringLiteral("Share the App Clicked");
    case instagramClicked:
        return QStringLiteral("Instagram Clicked");
    case contactUsClicked:
        return QStringLiteral("Contact Us Clicked");
    case rateUsClicked:
        return QStringLiteral("Rate Us Clicked");
    case writeReviewClicked:
        return QStringLiteral("Write Review Clicked");
    case privacyPolicyClicked:
        return QStringLiteral("Privacy Policy Clicked");
    case termsClicked:
        return QStringLiteral("Terms Clicked");
    case nativeRatingPopupShown:
        return QStringLiteral("Native Rating Popup Shown");
    case otherAppClicked:
        return QStringLiteral("Other App Clicked");
    case newPresetClicked:
        return QStringLiteral("New Preset Clicked");
    case myPresetsClicked:
        return QStringLiteral("My Presets Clicked");
    case savePresetClicked:
        return QStringLiteral("Save Preset Clicked");
    case presetSaved:
        return QStringLiteral("Preset Saved");
    case managePresetsClicked:
        return QStringLiteral("Manage Presets Clicked");
    case presetDeleted:
        return QStringLiteral("Preset Deleted");
    case myPresetSelected:
        return QStringLiteral("My Preset Selected");
    case promptSuggestionCategorySelected:
        return QStringLiteral("Prompt Suggestion Category Selected");
    case promptSuggestionSelected:
        return QStringLiteral("Prompt Suggestion Selected");
    case promptSuggestionCustomTextEntered:
        return QStringLiteral("Prompt Suggestion Custom Text Entered");
    case presetApplied:
        return QStringLiteral("Preset Applied");
    }
    // Reached only when m_value holds no listed case, which fromRawValue's range test keeps out of
    // the Events it builds. Q_UNREACHABLE asserts in debug builds, and the return stops compilers
    // from warning about a missing return.
    Q_UNREACHABLE();
    return QString();
}
