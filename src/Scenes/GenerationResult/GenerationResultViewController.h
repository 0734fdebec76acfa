#pragma once

#include "Common/Base/BaseViewController.h"
#include "Common/Extension/FeedbackPresenterProtocol.h"
#include "GenerationResultViewModel.h"

#include <memory>

class NavigationController;
class ProgressOverlayView;
class ResultImageView;
class StackScrollView;
class StackView;

// The result page of one stored artwork: its picture, the actions (regenerate, copy the
// prompt, save, share) and the facts of its request in rows. Closing, feedback and
// delete sit in the bar. Shown full screen in a navigation controller of its own.
template <typename Art>
class GenerationResultViewController : public BaseViewController,
                                       public GenerationResultViewModelDelegate,
                                       public FeedbackPresenterProtocol
{
public:
    // The page becomes the view model's delegate.
    explicit GenerationResultViewController(std::unique_ptr<GenerationResultViewModel<Art>> viewModel);
    // The page of the artwork in a navigation controller of its own, to be shown full
    // screen, with a view model over new services. Its views are made when first asked for.
    static NavigationController *make(const Art &artModel, bool isNewGeneration);
    // Presents make()'s page over `opener`.
    static void open(ViewController &opener, const Art &artModel, bool isNewGeneration);
    ~GenerationResultViewController() override;

    GenerationResultViewModel<Art> &viewModel() const { return *m_viewModel; }
    StackScrollView *contentScrollView() const { return m_contentScrollView; }
    ResultImageView *resultImageView() const { return m_resultImageView; }
    QWidget *actionsStackView() const { return m_actionsStackView; }
    StackView *artInfoStackView() const { return m_artInfoStackView; }

    void handle(const GenerationResultViewModelOutput &output) override;
    void cancelBarButtonTapped() override;
    void feedbackAction() { presentFeedbackForm(); }
    void deleteResult();

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    void showLoading();
    void hideLoading();
    void refreshImage();
    void showInfo(const InfoViewModelProtocol &model);
    void presentShareSheet(const std::optional<QImage> &image);
    void requestStoreReview(const QString &source);

    std::unique_ptr<GenerationResultViewModel<Art>> m_viewModel;
    StackScrollView *m_contentScrollView = nullptr;
    ResultImageView *m_resultImageView = nullptr;
    QWidget *m_actionsStackView = nullptr;
    StackView *m_artInfoStackView = nullptr;
    std::unique_ptr<ProgressOverlayView> m_loadingView;
};

extern template class GenerationResultViewController<TextToImageUserArtModel>;
extern template class GenerationResultViewController<ImageToImageUserArtModel>;
