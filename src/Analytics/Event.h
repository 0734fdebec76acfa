#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// One of the app's analytics events. Callers name events by their case; the
// analytics client only ever sees the display name, never the raw value.
class Event
{
public:
    // Raw values count from 0 in this order; the order never changes.
    enum Case : int
    {
        getStartedPageOpened,
        tutorialStepOneOpened,
        tutorialStepTwoOpened,
        tutorialStepThreeOpened,
        tutorialPageClosed,
        onboardingLoadingOpened,
        onboardingLoadingClosed,
        generationPageOpened,
        initImageSelected,
        surpriseMeClicked,
        textScanButtonClicked,
        textScanned,
        styleSelected,
        canvasSizeSelected,
        generateArtClicked,
        missingInputPopUpShown,
        discoverPageOpened,
        discoverArtClicked,
        discoverArtPromptCopied,
        myCollectionPageOpened,
        moreClicked,
        deleteClicked,
        artDeleted,
        saveToGalleryFailed,
        savedToGallery,
        shareClicked,
        myCollectionArtClicked,
        templateClicked,
        categoryClicked,
        artPageOpened,
        artPageClosed,
        promptCopyClicked,
        requestSendClicked,
        requestSent,
        requestAnswered,
        customError,
        textToImageServiceFailed,
        imageToImageServiceFailed,
        dailyLimitReached,
        regenarateClicked,
        regenerateRequestSent,
        answerRegenerated,
        settingsPageOpened,
        settingsPageClosed,
        changeLanguageClicked,
        sharetheAppClicked,
        instagramClicked,
        contactUsClicked,
        rateUsClicked,
        writeReviewClicked,
        privacyPolicyClicked,
        termsClicked,
        nativeRatingPopupShown,
        otherAppClicked,
        newPresetClicked,
        myPresetsClicked,
        savePresetClicked,
        presetSaved,
        managePresetsClicked,
        presetDeleted,
        myPresetSelected,
        promptSuggestionCategorySelected,
        promptSuggestionSelected,
        promptSuggestionCustomTextEntered,
        presetApplied,
    };

    constexpr Event(Case value)
        : m_value(value)
    {}

    // The event with this raw value; none outside the cases.
    static std::optional<Event> fromRawValue(int rawValue);
    // Every event in raw-value order.
    static const QList<Event> &allEvents();

    constexpr Case value() const { return m_value; }
    constexpr int rawValue() const { return m_value; }
    // The name the analytics client receives.
    QString displayName() const;

    friend constexpr bool operator==(Event, Event) = default;

private:
    Case m_value;
};

inline size_t qHash(Event event, size_t seed = 0)
{
    return qHash(event.rawValue(), seed);
}
