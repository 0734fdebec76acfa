#pragma once

#include "Platform/UI/Controllers/ViewController.h"

#include <QDateTime>

class InsettedLabel;
class LottieView;

// The last page of the first launch: an animation while a title counts from 1 to 100,
// then an all-set message, and it says that the first launch is over; what comes next
// is its owner's to decide. Nothing is loaded: the count is a show at a fixed pace.
class OnboardingLoadingViewController : public ViewController
{
    Q_OBJECT

public:
    static constexpr double entranceDuration = 0.5;
    static constexpr double tickInterval = 0.075;
    static constexpr qint64 finalValue = 100;
    static constexpr double descriptionFade = 0.5;
    static constexpr double pauseBeforeLeaving = 0.6;
    static constexpr double exitDuration = 0.5;
    static constexpr qreal animationCentreRise = 80; // above the view's centre
    static constexpr qreal animationSidePerScreen = 112.0 / 852.0;
    static constexpr qreal titleOverlap = 30; // the title's top above the animation's bottom
    static constexpr qreal textSideInset = 66;
    // Below the title: over the title's lower edge, as first drawn, the lines ran into each other.
    static constexpr qreal descriptionSpacing = 11;
    static constexpr qreal titleFontSize = 24;       // scaled
    static constexpr qreal descriptionFontSize = 18; // scaled

    explicit OnboardingLoadingViewController(QObject *parent = nullptr);

    LottieView *loadingView() const { return m_loadingView; }
    InsettedLabel *titleLabel() const { return m_titleLabel; }
    InsettedLabel *descriptionLabel() const { return m_descriptionLabel; }
    qint64 loadingValue() const { return m_loadingValue; }

    // The animation plays and the count starts, its first step at once and step n
    // n intervals after it.
    void startLoading();
    // One step of the count; at 100 the finish begins. Steps after 100 change nothing.
    void increaseValue();
    void updateTitle();
    // Marks the first launch done and says so.
    void completeOnboarding();

signals:
    void onboardingCompleted();

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void finish();

    LottieView *m_loadingView = nullptr;
    InsettedLabel *m_titleLabel = nullptr;
    InsettedLabel *m_descriptionLabel = nullptr;
    qint64 m_loadingValue = 0;
    // When the first step ran; step n is due n intervals later.
    QDateTime m_countStart;
};
