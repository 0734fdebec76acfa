#pragma once

#include "Common/Base/BaseViewController.h"
#include "Platform/UI/Lists/CollectionViewDataSource.h"
#include "Platform/UI/Lists/CollectionViewDelegate.h"
#include "TutorialViewControllerViewModel.h"

#include <memory>

class Button;
class CollectionView;
class PageControl;

// The tutorial of the first launch: its pages one at a time, moved on only by the
// Continue button; from the last page it leads to the onboarding loading screen, and
// passes on that screen's word that the first launch is over.
class TutorialViewController : public BaseViewController,
                               public CollectionViewDataSource,
                               public CollectionViewDelegate
{
    Q_OBJECT

public:
    static constexpr double entranceDuration = 0.5;
    static constexpr double exitDuration = 0.5;
    static constexpr qreal pageControlHeight = 8;
    // The dots' bottom sits this far above the button's top.
    static constexpr qreal pageControlSpacing = 32;

    explicit TutorialViewController(QObject *parent = nullptr);

    // Set before the view loads.
    std::shared_ptr<TutorialViewControllerViewModel> viewModel;

    CollectionView *onboardingInstructionsCollectionView() const { return m_collectionView; }
    PageControl *instructionsPageControl() const { return m_pageControl; }
    Button *continueButton() const { return m_continueButton; }

    // The page in view: the one under the centre of the visible area; none before the
    // first layout.
    std::optional<IndexPath> currentIndexPath() const;
    // The next page, or from the last one the way out. Taps once leaving are ignored.
    void continueTapped();

    int numberOfItems(CollectionView &collectionView, int section) override;
    CollectionViewCell *cellForItem(CollectionView &collectionView, const IndexPath &indexPath) override;
    void didSelectItem(CollectionView &, const IndexPath &) override {}
    void willDisplayCell(CollectionView &collectionView, CollectionViewCell &cell,
                         const IndexPath &indexPath) override;

signals:
    void onboardingCompleted();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void updatePageControl();

    CollectionView *m_collectionView = nullptr;
    PageControl *m_pageControl = nullptr;
    Button *m_continueButton = nullptr;
    bool m_leaving = false;
};
