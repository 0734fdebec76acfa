/*
 * Builds the home screen's three tabs, each a navigation stack around one scene, and styles the
 * tab bar with their titles, icons and colors. shouldSelect is answered by crossFade, which lays a
 * picture of the leaving tab over the content area and fades it out with the shared animator.
 * didSelect maps the chosen index back to a tab and logs that tab's page-opened event. The order
 * of the list in viewDidLoad fixes each index: 0 generate, 1 inspiration, 2 my art.
 */
#include "HomeTabBarController.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Base/BaseNavigationController.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Localization/Localization.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Scenes/Discover/DiscoverViewController.h"
#include "Scenes/Generate/GenerateViewController.h"
#include "Scenes/MyCollection/MyCollectionViewController.h"

#include <QLabel>
#include <QPainter>

namespace {

// One tab's title localization key, icon asset name, and the event logged when it is selected.
struct TabDescription
{
    const char *titleKey;
    const char *imageName;
    Event event;
};

// Tab icons are drawn at this size in points.
constexpr int tabIconSide = 26;

TabDescription describe(HomeTabBarController::HomeTab tab)
{
    switch (tab) {
    case HomeTabBarController::HomeTab::generate:
        return {"generate.screenTitle", "generateTabIcon", Event::generationPageOpened};
    case HomeTabBarController::HomeTab::inspiration:
        return {"inspiration.screenTitle", "inspirationTabIcon", Event::discoverPageOpened};
    case HomeTabBarController::HomeTab::myArt:
        return {"myArt.screenTitle", "myArtTabIcon", Event::myCollectionPageOpened};
    }
    // Reached only for a value outside the cases, such as HomeTab(3): empty names and the generate
    // event.
    return {"", "", Event::generationPageOpened};
}

// A picture of the tab that goes, fading out over the tab that comes.
class FadingSnapshot : public QWidget
{
public:
    FadingSnapshot(QWidget *parent, const QPixmap &picture)
        : QWidget(parent)
        , m_picture(picture)
    {
        // Clicks pass through the picture to the tab below, so the new tab can be used while the
        // old one fades.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Covers the parent's whole area as it is at creation; the size does not follow later
        // resizes.
        setGeometry(parent->rect());
        show();
        raise();
    }
    // Each animation step sets the opacity and asks for a repaint, so progress 0.25 paints the
    // picture at 0.75.
    void setOpacity(qreal opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
    qreal m_opacity = 1.0;
};

} // namespace

HomeTabBarController::HomeTabBarController()
{
    // Returning crossFade's result lets the tab bar refuse a switch when it cannot be drawn.
    shouldSelect = [this](int index) { return crossFade(index); };
    didSelect = [](int index) {
        // Only indices 0 to 2 map to tabs, in the order viewDidLoad builds them; index 1 logs
        // discoverPageOpened, and any other index logs nothing.
        if (index >= 0 && index <= 2) {
            AnalyticsManager::shared().logEvent(describe(HomeTab(index)).event);
        }
    };
}

void HomeTabBarController::viewDidLoad()
{
    QList<ViewController *> tabs;
    QList<TabBar::Item> items;
    // This order gives each tab its index, which describe and didSelect rely on.
    for (const HomeTab tab : {HomeTab::generate, HomeTab::inspiration, HomeTab::myArt}) {
        tabs << makeTab(tab);
        const TabDescription description = describe(tab);
        // The icon is requested as a tabIconSide square at the view's device pixel ratio.
        items << TabBar::Item{localizedString(QLatin1String(description.titleKey)),
                              ImageAssets::image(QLatin1String(description.imageName),
                                                 QSize(tabIconSide, tabIconSide),
                                                 view()->devicePixelRatioF())};
    }
    setViewControllers(tabs, items);
    tabBar()->setColors(AppColors::tabBarBackground(), AppColors::lightWhiteDarkWhite(),
                        AppColors::secondaryTextColor());
    tabBar()->setTitleFont(AppFonts::medium(12));
    tabBar()->setItemPositioning(TabBar::ItemPositioning::centered);
}

void HomeTabBarController::viewWillAppear(bool animated)
{
    // The base class's appearance work runs before the bar is hidden.
    TabBarController::viewWillAppear(animated);
    // On a normal launch there is no enclosing stack; after onboarding there is one, and its bar
    // is hidden on every appearance.
    if (NavigationController *navigation = navigationController()) {
        navigation->setNavigationBarHidden(true);
    }
}

ViewController *HomeTabBarController::makeTab(HomeTab tab)
{
    if (tab == HomeTab::generate) {
        return new BaseNavigationController(new GenerateViewController);
    }
    if (tab == HomeTab::inspiration) {
        return new BaseNavigationController(new DiscoverViewController);
    }
    // Every tab other than the first two, myArt included, gets the collection scene.
    return new BaseNavigationController(new MyCollectionViewController);
}

bool HomeTabBarController::crossFade(int index)
{
    ViewController *current = selectedViewController();
    ViewController *target = viewControllers().value(index);
    // value(index) returns null for an out-of-range index; without a loaded current view to grab,
    // or without a target, the switch is refused.
    if (!current || !current->isViewLoaded() || !target) {
        return false;
    }
    // Reselecting the current tab is allowed but draws no fade.
    if (current != target) {
        // The picture is a child of the area that holds the tab views, so it covers the incoming
        // tab shown there.
        QWidget *area = current->view()->parentWidget();
        auto *snapshot = new FadingSnapshot(area, current->view()->grab());
        Animator::Spec spec;
        spec.duration = crossFadeSeconds;
        spec.curve = TimingCurve::easeInOut();
        // Opacity runs from 1 to 0 over crossFadeSeconds with ease-in-out, and the picture is
        // deleted when the animation ends, whatever its bool reports.
        Animator::shared().animate(
            spec, snapshot, [snapshot](qreal progress) { snapshot->setOpacity(1.0 - progress); },
            [snapshot](bool) { snapshot->deleteLater(); });
    }
    return true;
}
