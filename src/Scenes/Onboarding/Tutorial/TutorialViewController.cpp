/*
 * Runs the tutorial pages. viewDidLoad builds a paged list fed from the view model, the page dots
 * and the Continue button, and hides them for the entrance that viewDidAppear plays. The
 * controller is the list's own data source and delegate, and list scrolling moves the dots.
 * continueTapped either scrolls one page on or, from the last page, animates out and pushes the
 * onboarding loading screen, whose completion it relays.
 */
#include "TutorialViewController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/ScreenButton.h"
#include "Common/Extension/StaggeredAnimation.h"
#include "Localization/Localization.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewPagingLayout.h"
#include "Scenes/Onboarding/Loading/OnboardingLoadingViewController.h"
#include "Scenes/Onboarding/OnboardingPageLayout.h"
#include "TutorialCollectionViewCell.h"

#include <QPointer>

using namespace Qt::StringLiterals;

TutorialViewController::TutorialViewController(QObject *parent)
    : BaseViewController(parent)
{}

void TutorialViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    QWidget *root = view();

    m_collectionView = new CollectionView(new CollectionViewPagingLayout, root);
    m_collectionView->setObjectName(u"tutorialPages"_s);
    m_collectionView->registerCell<TutorialCollectionViewCell>();
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    // Only the Continue button moves the pages.
    m_collectionView->setScrollEnabled(false);
    m_collectionView->applyRTLLayoutIfNeeded(Qt::Horizontal);
    // The scrolls that continueTapped starts report here, and the dots follow the page under the
    // centre.
    connect(m_collectionView, &CollectionView::didScroll, this, &TutorialViewController::updatePageControl);

    m_pageControl = new PageControl(root);
    // viewModel is dereferenced here, so it must be set before the view loads; the dots count the
    // same pages the list shows.
    m_pageControl->setNumberOfPages(int(viewModel->instructions.size()));

    m_continueButton =
        ScreenHelpers::makePillButton(this, localizedString(u"Continue"_s), [this] { continueTapped(); });
    m_continueButton->setParent(root);
    m_continueButton->setObjectName(u"continueButton"_s);

    auto *layout = new AnchorLayout(root);
    layout->setSafeAreaSource([this] { return safeAreaInsets(); });
    layout->pin(m_collectionView)
        .top(Anchor::safeArea().top)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .bottom(Anchor::safeArea().bottom);
    OnboardingPageLayout::pinButton(*layout, m_continueButton);
    layout->pin(m_pageControl)
        .centerX(Anchor::parent().centerX)
        .width(Anchor::parent().width)
        .height(pageControlHeight)
        .bottom(Anchor::of(m_continueButton).top - pageControlSpacing);

    // This comes after every subview is made and pairs with animateSubviewsIn in viewDidAppear.
    StaggeredAnimation::hideSubviewsForEntrance(*this);
}

void TutorialViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    StaggeredAnimation::animateSubviewsIn(*this, entranceDuration);
}

std::optional<IndexPath> TutorialViewController::currentIndexPath() const
{
    // The page is the item under the centre point of the visible area, or none when no item lies
    // there.
    return m_collectionView->indexPathForItemAt(m_collectionView->visibleContentRect().center());
}

void TutorialViewController::continueTapped()
{
    if (m_leaving) {
        return;
    }
    const std::optional<IndexPath> current = currentIndexPath();
    // With no page found, row 0 is assumed. Example with three pages: on row 1, 1 + 1 is not 3, so
    // the list scrolls to row 2; on row 2, 2 + 1 == 3 and the screen leaves.
    const int row = current ? current->item : 0;
    if (row + 1 == viewModel->instructions.size()) {
        m_leaving = true;
        // The close event is logged once, since m_leaving blocks every later tap.
        AnalyticsManager::shared().logEvent(Event::tutorialPageClosed);
        const QPointer<TutorialViewController> screen(this);
        // The QPointer makes the callback do nothing if the screen is destroyed first. The loading
        // screen is pushed unanimated, after the exit animation.
        StaggeredAnimation::animateSubviewsOut(*this, exitDuration, [screen] {
            if (screen && screen->navigationController()) {
                auto *loading = new OnboardingLoadingViewController;
                connect(loading, &OnboardingLoadingViewController::onboardingCompleted, screen,
                        &TutorialViewController::onboardingCompleted);
                screen->navigationController()->pushViewController(loading, false);
            }
        });
        return;
    }
    // With no current page, a tap does nothing unless there is only one page; the scroll needs a
    // real section.
    if (current) {
        m_collectionView->scrollToItem({current->section, row + 1}, ScrollPosition::centeredHorizontally,
                                       true);
    }
}

void TutorialViewController::updatePageControl()
{
    const std::optional<IndexPath> current = currentIndexPath();
    // Before the first layout no page is found, and the dots show the first.
    m_pageControl->setCurrentPage(current ? current->item : 0);
}

int TutorialViewController::numberOfItems(CollectionView &, int)
{
    return int(viewModel->instructions.size());
}

CollectionViewCell *TutorialViewController::cellForItem(CollectionView &collectionView,
                                                        const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<TutorialCollectionViewCell>(indexPath);
    // A null cell is returned as it is, unconfigured.
    if (cell) {
        cell->configure(viewModel->instructions.at(indexPath.item));
    }
    return cell;
}

void TutorialViewController::willDisplayCell(CollectionView &, CollectionViewCell &,
                                             const IndexPath &indexPath)
{
    // Only the first three pages have events, and later rows log nothing. An event is logged each
    // time the list reports that page about to show.
    static const QList<Event> pageEvents{Event::tutorialStepOneOpened, Event::tutorialStepTwoOpened,
                                         Event::tutorialStepThreeOpened};
    if (indexPath.item >= 0 && indexPath.item < pageEvents.size()) {
        AnalyticsManager::shared().logEvent(pageEvents.at(indexPath.item));
    }
}
