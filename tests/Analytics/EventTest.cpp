/*
 * Pins the event catalogue. The table below lists every Event in raw-value order with the display
 * name it must report. The tests check that allEvents, rawValue, fromRawValue and displayName all
 * agree with that table. Because a raw value is an event's index in that order, adding, removing
 * or reordering an event means changing the table too. fromRawValue must give no event outside 0
 * to count minus one.
 */
#include "Analytics/Event.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One table row: the event and the exact display name expected of it. The name need not follow the
// enumerator's spelling, as customError's “Chat Custom Error” shows.
struct NamedEvent
{
    Event event;
    // Compared exactly with Event::displayName(), case and spacing included.
    QString displayName;
};

// Every event in declaration order with the name the analytics reports know it by.
const NamedEvent everyEvent[] = {
    {Event::getStartedPageOpened, u"Get Started Page Opened"_s},
    {Event::tutorialStepOneOpened, u"Tutorial Step 1 Page Opened"_s},
    {Event::tutorialStepTwoOpened, u"Tutorial Step 2 Page Opened"_s},
    {Event::tutorialStepThreeOpened, u"Tutorial Step 3 Page Opened"_s},
    {Event::tutorialPageClosed, u"Tutorial Page Closed"_s},
    {Event::onboardingLoadingOpened, u"Onboarding Loading Opened"_s},
    {Event::onboardingLoadingClosed, u"Onboarding Loading Closed"_s},
    {Event::generationPageOpened, u"Generation Page Opened"_s},
    {Event::initImageSelected, u"Init Image Selected"_s},
    {Event::surpriseMeClicked, u"Surprise Me Clicked"_s},
    {Event::textScanButtonClicked, u"Text Scan Button Clicked"_s},
    {Event::textScanned, u"Text Scanned"_s},
    {Event::styleSelected, u"Style Selected"_s},
    {Event::canvasSizeSelected, u"Canvas Size Selected"_s},
    {Event::generateArtClicked, u"Generate Art Clicked"_s},
    {Event::missingInputPopUpShown, u"Missing Input Popup Shown"_s},
    {Event::discoverPageOpened, u"Discover Page Opened"_s},
    {Event::discoverArtClicked, u"Discover Art Clicked"_s},
    {Event::discoverArtPromptCopied, u"Discover Art Prompt Copied"_s},
    {Event::myCollectionPageOpened, u"My Collection Page Opened"_s},
    {Event::moreClicked, u"More Clicked"_s},
    {Event::deleteClicked, u"Delete Clicked"_s},
    {Event::artDeleted, u"Art Deleted"_s},
    {Event::saveToGalleryFailed, u"Save To Gallery Failed"_s},
    {Event::savedToGallery, u"Saved To Gallery"_s},
    {Event::shareClicked, u"Share Clicked"_s},
    {Event::myCollectionArtClicked, u"My Collection Art Clicked"_s},
    {Event::templateClicked, u"Template Clicked"_s},
    {Event::categoryClicked, u"Category Clicked"_s},
    {Event::artPageOpened, u"Art Page Opened"_s},
    {Event::artPageClosed, u"Art Page Closed"_s},
    {Event::promptCopyClicked, u"Prompt Copy Clicked"_s},
    {Event::requestSendClicked, u"Request Send Clicked"_s},
    {Event::requestSent, u"Request Sent"_s},
    {Event::requestAnswered, u"Request Answered"_s},
    {Event::customError, u"Chat Custom Error"_s},
    {Event::textToImageServiceFailed, u"Text To Image Service Failed"_s},
    {Event::imageToImageServiceFailed, u"Image To Image Service Failed"_s},
    {Event::dailyLimitReached, u"Daily Limit Reached"_s},
    {Event::regenarateClicked, u"Regenerate Clicked"_s},
    {Event::regenerateRequestSent, u"Regenerate Request Sent"_s},
    {Event::answerRegenerated, u"Answer Regenerated"_s},
    {Event::settingsPageOpened, u"Settings Page Opened"_s},
    {Event::settingsPageClosed, u"Settings Page Closed"_s},
    {Event::changeLanguageClicked, u"Change Language Clicked"_s},
    {Event::sharetheAppClicked, u"Share the App Clicked"_s},
    {Event::instagramClicked, u"Instagram Clicked"_s},
    {Event::contactUsClicked, u"Contact Us Clicked"_s},
    {Event::rateUsClicked, u"Rate Us Clicked"_s},
    {Event::writeReviewClicked, u"Write Review Clicked"_s},
    {Event::privacyPolicyClicked, u"Privacy Policy Clicked"_s},
    {Event::termsClicked, u"Terms Clicked"_s},
    {Event::nativeRatingPopupShown, u"Native Rating Popup Shown"_s},
    {Event::otherAppClicked, u"Other App Clicked"_s},
    {Event::newPresetClicked, u"New Preset Clicked"_s},
    {Event::myPresetsClicked, u"My Presets Clicked"_s},
    {Event::savePresetClicked, u"Save Preset Clicked"_s},
    {Event::presetSaved, u"Preset Saved"_s},
    {Event::managePresetsClicked, u"Manage Presets Clicked"_s},
    {Event::presetDeleted, u"Preset Deleted"_s},
    {Event::myPresetSelected, u"My Preset Selected"_s},
    {Event::promptSuggestionCategorySelected, u"Prompt Suggestion Category Selected"_s},
    {Event::promptSuggestionSelected, u"Prompt Suggestion Selected"_s},
    {Event::promptSuggestionCustomTextEntered, u"Prompt Suggestion Custom Text Entered"_s},
    {Event::presetApplied, u"Preset Applied"_s},
};

} // namespace

TEST(Event, EveryEventHasItsPlaceAndDisplayName)
{
    const QList<Event> &all = Event::allEvents();
    // The counts must match first, because the loop indexes the table by positions in allEvents;
    // with 65 rows, raw values run from 0 to 64.
    ASSERT_EQ(all.size(), std::size(everyEvent));
    // Each index is checked four ways: its position in allEvents, rawValue, fromRawValue's reverse
    // lookup and the display name. A swap of two events therefore fails.
    for (int rawValue = 0; rawValue < all.size(); ++rawValue) {
        const NamedEvent &expected = everyEvent[rawValue];
        EXPECT_EQ(all.at(rawValue), expected.event) << "at " << rawValue;
        // The raw value equals the table position; for example, tutorialStepOneOpened in row 1
        // must have raw value 1.
        EXPECT_EQ(expected.event.rawValue(), rawValue) << expected.displayName.toStdString();
        // fromRawValue must return the very event whose rawValue gave this index, making the two
        // inverses over 0..64.
        EXPECT_EQ(Event::fromRawValue(rawValue), expected.event) << "raw value " << rawValue;
        EXPECT_EQ(expected.event.displayName(), expected.displayName) << "raw value " << rawValue;
    }
}

TEST(Event, RawValuesOutsideTheCasesGiveNoEvent)
{
    // Here -1 lies below the range, 65 is the first value past presetApplied's 64, and 1000 is far
    // beyond; each must give nullopt rather than an event.
    for (const int rawValue : {-1, 65, 1000}) {
        EXPECT_EQ(Event::fromRawValue(rawValue), std::nullopt) << rawValue;
    }
}
