/*
 * Builds the last onboarding page and runs its show. viewDidLoad lays out the animation and labels
 * and hides them. viewDidAppear animates them in, and only then does startLoading run.
 * increaseValue then reschedules itself through Animator until the count reaches finalValue.
 * finish pauses the animation, swaps the description through a fade out and in, waits, animates
 * the page out and calls completeOnboarding. Steps are timed from m_countStart, so a late step
 * does not delay the ones after it.
 */
#include "OnboardingLoadingViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Extension/StaggeredAnimation.h"
#include "Localization/Localization.h"
#include "Persistence/AppSettings.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Effects/LottieView.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Scenes/Onboarding/OnboardingPageLayout.h"

#include <QPointer>
#include <algorithm>

using namespace Qt::StringLiterals;

OnboardingLoadingViewController::OnboardingLoadingViewController(QObject *parent)
    : ViewController(parent)
{}

QWidget *OnboardingLoadingViewController::loadView()
{
    QWidget *view = ViewController::loadView();
    ViewPalette::setBackgroundColor(view, AppColors::primaryBackground());
    return view;
}

void OnboardingLoadingViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    const qreal scale = LayoutConstants::layoutScale();
    QWidget *root = view();

    m_loadingView = new LottieView(u"veskLoading"_s, root);
    m_titleLabel = OnboardingPageLayout::makeLabel(root, AppFonts::bold(titleFontSize * scale),
                                                   AppColors::primaryTextColor());
    m_titleLabel->setObjectName(u"loadingTitle"_s);
    // The label exists by now, and the count is still 0, so the title shows 0 until startLoading's
    // first step.
    updateTitle();
    m_descriptionLabel = OnboardingPageLayout::makeLabel(root, AppFonts::regular(descriptionFontSize * scale),
                                                         AppColors::secondaryTextColor());
    m_descriptionLabel->setObjectName(u"loadingDescription"_s);
    m_descriptionLabel->setText(localizedString(u"onboarding.prepare.description"_s));

    // The animation is square and sized by screen height alone. On an 852-point-high screen its
    // side is 112.
    const qreal side = LayoutConstants::screenHeight() * animationSidePerScreen;
    auto *layout = new AnchorLayout(root);
    layout->pin(m_loadingView)
        .centerX(Anchor::parent().centerX)
        .centerY(Anchor::parent().centerY - animationCentreRise)
        .width(side)
        .height(side);
    // The title's top sits titleOverlap above the animation's bottom, so the two overlap.
    layout->pin(m_titleLabel)
        .top(Anchor::of(m_loadingView).bottom - titleOverlap)
        .leading(Anchor::parent().leading + textSideInset)
        .trailing(Anchor::parent().trailing - textSideInset);
    layout->pin(m_descriptionLabel)
        .top(Anchor::of(m_titleLabel).bottom + descriptionSpacing)
        .leading(Anchor::parent().leading + textSideInset)
        .trailing(Anchor::parent().trailing - textSideInset);

    AnalyticsManager::shared().logEvent(Event::onboardingLoadingOpened);
    // Hiding runs after every view is created and pinned, so the entrance in viewDidAppear has
    // them all to reveal.
    StaggeredAnimation::hideSubviewsForEntrance(*this);
}

void OnboardingLoadingViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // The entrance completes later; the QPointer keeps startLoading from running on a screen
    // destroyed meanwhile.
    const QPointer<OnboardingLoadingViewController> screen(this);
    StaggeredAnimation::animateSubviewsIn(*this, entranceDuration, [screen] {
        if (screen) {
            screen->startLoading();
        }
    });
}

void OnboardingLoadingViewController::startLoading()
{
    m_loadingView->play();
    // The start time is set before the first step, which runs at once. Step n is then due n-1
    // intervals after it, and the last one comes 99 × 0.075 ≈ 7.4 seconds in.
    m_countStart = Clock::shared().now();
    increaseValue();
}

void OnboardingLoadingViewController::increaseValue()
{
    // This guard turns any call after reaching finalValue into a no-op, so finish runs once.
    if (m_loadingValue >= finalValue) {
        return;
    }
    ++m_loadingValue;
    updateTitle();
    if (m_loadingValue == finalValue) {
        finish();
        return;
    }
    // The next step, while this screen lives, is due a whole number of intervals after the
    // start: a step that ran a frame late does not push the rest of the count back.
    const double due = double(m_loadingValue) * tickInterval;
    const double elapsed = double(m_countStart.msecsTo(Clock::shared().now())) / 1000.0;
    // When the step ran late, due - elapsed goes negative and is clamped to 0, so the next step
    // fires at once. For example, at value 10 the next step is due at 0.75 s; if 0.76 s have
    // passed, it runs immediately.
    Animator::shared().after(std::max(due - elapsed, 0.0), this, [this] { increaseValue(); });
}

void OnboardingLoadingViewController::updateTitle()
{
    m_titleLabel->setText(localizedFormat(u"onboarding.prepare.title"_s, {QString::number(m_loadingValue)}));
}

void OnboardingLoadingViewController::finish()
{
    m_loadingView->pause();
    // The nested completions fix the order: fade out, change text, fade in, pause, then exit. Each
    // stage waits for the one before, about 2.1 s in all after the count.
    ViewAnimation::animate(m_descriptionLabel, {0.0, std::nullopt}, {descriptionFade, 0.0}, [this](bool) {
        m_descriptionLabel->setText(localizedString(u"onboarding.prepare.allset"_s));
        ViewAnimation::animate(m_descriptionLabel, {1.0, std::nullopt}, {descriptionFade, 0.0}, [this](bool) {
            Animator::shared().after(pauseBeforeLeaving, this, [this] {
                // The exit animation outlives this call, so completeOnboarding runs only if the
                // screen still exists when it ends.
                const QPointer<OnboardingLoadingViewController> screen(this);
                StaggeredAnimation::animateSubviewsOut(*this, exitDuration, [screen] {
                    if (screen) {
                        screen->completeOnboarding();
                    }
                });
            });
        });
    });
}

void OnboardingLoadingViewController::completeOnboarding()
{
    // The flag is stored before the signal, so any slot reacting to onboardingCompleted already
    // sees onboarding as done.
    AppSettings::shared().setHasCompletedOnboarding(true);
    emit onboardingCompleted();
}
