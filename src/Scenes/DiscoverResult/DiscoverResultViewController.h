#pragma once

#include "Common/Base/BaseViewController.h"
#include "DiscoverResultViewModel.h"

#include <memory>

class ResultImageView;
class StackScrollView;
class StackView;

// The page of one discover example: its picture at its canvas's proportions, a button
// that tries it on the generate screen and one that copies its prompt, and the facts of
// its request in rows. Shown full screen in a navigation controller of its own; the
// cancel item closes it.
template <typename Art>
class DiscoverResultViewController : public BaseViewController
{
public:
    explicit DiscoverResultViewController(std::unique_ptr<DiscoverResultViewModel<Art>> viewModel);
    ~DiscoverResultViewController() override;

    DiscoverResultViewModel<Art> &viewModel() const { return *m_viewModel; }
    StackScrollView *contentScrollView() const { return m_contentScrollView; }
    ResultImageView *resultImageView() const { return m_resultImageView; }
    QWidget *actionsStackView() const { return m_actionsStackView; }
    StackView *artInfoStackView() const { return m_artInfoStackView; }

    void tryTapped();
    void copyTapped();

protected:
    void viewDidLoad() override;

private:
    void setupViews();

    std::unique_ptr<DiscoverResultViewModel<Art>> m_viewModel;
    StackScrollView *m_contentScrollView = nullptr;
    ResultImageView *m_resultImageView = nullptr;
    QWidget *m_actionsStackView = nullptr;
    StackView *m_artInfoStackView = nullptr;
};

extern template class DiscoverResultViewController<TextToImageUserArtModel>;
extern template class DiscoverResultViewController<ImageToImageUserArtModel>;
