#include "ToastScenes.h"

#include "App/HomeTabBarController.h"
#include "ArtGenerator.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Base/BaseViewController.h"
#include "Common/Extension/ScreenToast.h"
#include "Common/Views/EmptyStateView.h"
#include "Common/Views/ImageBarItem.h"
#include "Common/Views/InfoView.h"
#include "Common/Views/ProgressOverlayView.h"
#include "Common/Views/PromptCopyTextInfo.h"
#include "Common/Views/SaveSuccessTextInfo.h"
#include "Localization/Localization.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Window/Window.h"

namespace {

// Longer than any picture takes to render: the toast stays up meanwhile.
constexpr double restingStay = 3600.0;

// Shows the toast the app's way and leaves it at rest: a rise that ends at once, then
// the long stay. The tool makes every animation instant, which would take the toast
// away again within the call.
void showResting(ViewController &screen, QWidget *toast)
{
    Animator::shared().setInstant(false);
    ScreenHelpers::showToast(screen, toast, {}, 0.0, restingStay);
    Animator::shared().setInstant(true);
}

// A finished picture, as the result screen shows it: a square artwork under a bar with
// the close item.
class PictureScreen : public BaseViewController
{
protected:
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        setLeftBarButtonItems(BarItems{ImageBarItem::cancel()});
        auto *picture = new ImageView(view());
        picture->setContentMode(ImageView::ContentMode::aspectFill);
        picture->setBoxLook({{}, 16.0, 0.0, {}});
        artgen::ArtRecipe recipe;
        recipe.prompt = QStringLiteral("lanterns over a harbour at dusk");
        recipe.seed = 7;
        recipe.style = artgen::ArtGenerator::styleIdentifiers().value(1);
        recipe.width = recipe.height = 768;
        picture->setImage(artgen::ArtGenerator::render(recipe));
        auto *layout = new AnchorLayout(view());
        layout->pin(picture)
            .top(Anchor::parent().top + 16)
            .leading(Anchor::parent().leading + 24)
            .trailing(Anchor::parent().trailing - 24)
            .height(Anchor::parent().width - 48);
    }
};

// A list with nothing in it yet: the empty state across the screen's width, as high as
// it is wide, in the middle.
class EmptyListScreen : public BaseViewController
{
protected:
    void viewDidLoad() override
    {
        BaseViewController::viewDidLoad();
        auto *empty = new EmptyStateView({QString(),
                                          localizedString(QStringLiteral("promptPresets.emptyState")),
                                          localizedString(QStringLiteral("myCollection.emptyState.action")),
                                          {}},
                                         view());
        auto *layout = new AnchorLayout(view());
        layout->pin(empty)
            .leading(Anchor::parent().leading)
            .trailing(Anchor::parent().trailing)
            .centerY(Anchor::parent().centerY)
            .height(Anchor::parent().width);
    }
};

// The screen the user sees in the home tab bar's selected tab.
ViewController *selectedTabScreen(HomeTabBarController &tabs)
{
    auto *stack = qobject_cast<NavigationController *>(tabs.selectedViewController());
    return stack ? stack->topViewController() : tabs.selectedViewController();
}

} // namespace

QList<ScreenshotScene> toastScenes()
{
    return {
        {QStringLiteral("toast-copied"),
         [](Window &window) {
             auto *tabs = new HomeTabBarController;
             window.setRootViewController(tabs);
             showResting(*selectedTabScreen(*tabs), new InfoView(nullptr, PromptCopyTextInfo()));
         }},
        {QStringLiteral("toast-saved"),
         [](Window &window) {
             auto *screen = new PictureScreen;
             window.setRootViewController(new BaseNavigationController(screen));
             showResting(*screen, new InfoView(nullptr, SaveSuccessTextInfo()));
         }},
        {QStringLiteral("loading-overlay"),
         [](Window &window) {
             // Over the whole tab bar, as while a picture is being made.
             auto *tabs = new HomeTabBarController;
             window.setRootViewController(tabs);
             auto *overlay = new ProgressOverlayView(tabs);
             overlay->attach(tabs->view());
             overlay->show(localizedString(QStringLiteral("generate.loading.title")));
         }},
        {QStringLiteral("empty-state"),
         [](Window &window) {
             window.setRootViewController(new BaseNavigationController(new EmptyListScreen));
         }},
    };
}
