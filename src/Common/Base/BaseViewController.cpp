/*
 * Gives each screen the app's background, the bar look and a back item when its view is built. It
 * turns BarItem lists into one row widget per bar side, whose buttons dispatch through run to
 * overridable tap handlers. It also ties a background task to the app lifecycle: a resign starts
 * one, becoming active or destruction ends it, and the expiration handler clears the field only
 * while it still holds that task.
 */
#include "BaseViewController.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Views/ImageBarItem.h"
#include "NavigationBarAppearance.h"
#include "Platform/UI/Controllers/NavigationController.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Platform/UI/Window/AppLifecycle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>

BaseViewController::BaseViewController(QObject *parent)
    : ViewController(parent)
{}

BaseViewController::~BaseViewController()
{
    // Ends the task this screen began, if any, when the screen goes away while the app is
    // inactive.
    endBackgroundTask();
}

void BaseViewController::setTitle(const QString &title)
{
    ViewController::setTitle(title);
    // Keeps the controller's title and the bar's title in step.
    navigationItem().setTitle(title);
}

QWidget *BaseViewController::loadView()
{
    QWidget *view = ViewController::loadView();
    // Lets eventFilter see the view's resizes, which drive viewSafeAreaInsetsDidChange.
    view->installEventFilter(this);
    ViewPalette::setBackgroundColor(view, AppColors::primaryBackground());
    // Only a screen already in a navigation stack when its view loads gets its bar styled here.
    if (NavigationController *navigation = navigationController()) {
        applyAppearance(navigation->navigationBar(), AppColors::primaryBackground());
    }
    return view;
}

void BaseViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Set unconditionally, so a screen wanting other left items must set them after calling the
    // base viewDidLoad; the back image's tap goes through the overridable backTapped.
    setLeftBarButtonItems(
        BarItems{ImageBarItem::custom(QStringLiteral("navBarBack"), AppColors::primaryTextColor(),
                                      std::nullopt, std::nullopt, [this] { backTapped(); })});
    connect(&AppLifecycle::shared(), &AppLifecycle::willResignActive, this,
            &BaseViewController::appMovedToBackground);
    connect(&AppLifecycle::shared(), &AppLifecycle::didBecomeActive, this,
            &BaseViewController::appMovedToForeground);
}

void BaseViewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // The first call, made once the view has settled; later ones come from resizes through
    // eventFilter.
    viewSafeAreaInsetsDidChange();
}

bool BaseViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes before the view has appeared are skipped, since viewDidAppear makes the first call
    // itself.
    if (isViewLoaded() && watched == view() && event->type() == QEvent::Resize && isAppeared()) {
        viewSafeAreaInsetsDidChange();
    }
    return ViewController::eventFilter(watched, event);
}

void BaseViewController::setLeftBarButtonItems(const std::optional<BarItems> &items)
{
    m_leftBarButtonItems = items;
    if (navigationController()) {
        // A null list clears that side through the empty list; any list, even an empty one,
        // installs a single row widget.
        navigationItem().setLeftBarButtonItems(makeBarButtonItems(items).value_or(QList<QWidget *>()));
    }
}

void BaseViewController::setRightBarButtonItems(const std::optional<BarItems> &items)
{
    m_rightBarButtonItems = items;
    if (navigationController()) {
        navigationItem().setRightBarButtonItems(makeBarButtonItems(items).value_or(QList<QWidget *>()));
    }
}

std::optional<QList<QWidget *>> BaseViewController::makeBarButtonItems(const std::optional<BarItems> &items)
{
    if (!items) {
        return std::nullopt;
    }
    // All items share one row, so the bar holds a single widget per side; the row is created
    // without a parent.
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("barItems"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(int(LayoutConstants::spacing8));
    for (const std::shared_ptr<const BarItem> &item : *items) {
        Button *button = item->makeButton();
        // Items without an action get no handler, so their buttons do nothing on tap.
        if (item->action() != BarItem::Action::none) {
            // The button's handler may outlive this screen; the weak pointer turns a late tap into
            // nothing. The item is captured by shared pointer, so its action stays valid as long
            // as the handler.
            QPointer<BaseViewController> screen(this);
            button->setAction([screen, item] {
                if (screen) {
                    screen->run(*item);
                }
            });
        }
        layout->addWidget(button);
    }
    return QList<QWidget *>{row};
}

void BaseViewController::run(const BarItem &item)
{
    switch (item.action()) {
    case BarItem::Action::none:
        break;
    case BarItem::Action::done:
        doneBarButtonTapped();
        break;
    case BarItem::Action::cancel:
        cancelBarButtonTapped();
        break;
    case BarItem::Action::info:
        infoBarButtonTapped();
        break;
    case BarItem::Action::remove:
        deleteBarButtonTapped();
        break;
    case BarItem::Action::back:
        backTapped();
        break;
    // A custom item with an empty callable does nothing.
    case BarItem::Action::custom:
        if (const auto action = item.customAction()) {
            action();
        }
        break;
    }
}

void BaseViewController::doneBarButtonTapped()
{
    dismiss(true);
}

void BaseViewController::cancelBarButtonTapped()
{
    // By default cancel behaves like done and dismisses the screen, animated.
    doneBarButtonTapped();
}

void BaseViewController::backTapped()
{
    // Without a navigation controller the back item does nothing.
    if (NavigationController *navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void BaseViewController::appMovedToBackground()
{
    // A second resign before the app is active again must not leak the first task.
    endBackgroundTask();
    // The expiration may come after the screen is gone, so the handler holds it weakly.
    QPointer<BaseViewController> screen(this);
    // The handler needs the task's identifier, which is known only once beginBackgroundTask
    // returns; sharing it through this pointer lets the handler read the value stored into it.
    auto identifier = std::make_shared<BackgroundTasks::Identifier>(BackgroundTasks::invalid);
    *identifier = BackgroundTasks::shared().beginBackgroundTask([screen, identifier] {
        // Each expiration ends the task it was made for.
        BackgroundTasks::shared().endBackgroundTask(*identifier);
        // A newer task must not be cleared by an older one's expiration: if task 5 expires while
        // the field holds 7, the field keeps 7.
        if (screen && screen->m_backgroundTask == *identifier) {
            screen->m_backgroundTask = BackgroundTasks::invalid;
        }
    });
    m_backgroundTask = *identifier;
}

void BaseViewController::appMovedToForeground()
{
    endBackgroundTask();
}

void BaseViewController::endBackgroundTask()
{
    // Calling it with no task held does nothing, which the destructor, the foreground handler and
    // each new resign rely on.
    if (m_backgroundTask != BackgroundTasks::invalid) {
        BackgroundTasks::shared().endBackgroundTask(m_backgroundTask);
        m_backgroundTask = BackgroundTasks::invalid;
    }
}
