/*
 * Shows one child screen at a time in a content area above a TabBar, moving each chosen screen's
 * view into that area. A tap on the bar passes through shouldSelect, select and didSelect, while
 * code goes straight to select. Resize and Show events on the view, caught by the event filter,
 * drive layoutContent. Only the selected child gets appearance calls.
 */
#include "TabBarController.h"

#include <QEvent>

TabBarController::TabBarController(QObject *parent)
    : ViewController(parent)
{}

QWidget *TabBarController::loadView()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("tabBarController"));
    m_content = new QWidget(view);
    m_content->setObjectName(QStringLiteral("tabContent"));
    m_bar = new TabBar(view);
    // didSelect runs even when the tapped tab is already selected: select returns early then, but
    // nothing here checks that.
    connect(m_bar, &TabBar::tapped, this, [this](int index) {
        if (shouldSelect && !shouldSelect(index)) {
            return;
        }
        select(index);
        if (didSelect) {
            didSelect(index);
        }
    });
    view->installEventFilter(this);
    return view;
}

TabBar *TabBarController::tabBar()
{
    // Loads the view if needed, since m_bar exists only after loadView.
    view();
    return m_bar;
}

void TabBarController::setViewControllers(const QList<ViewController *> &controllers,
                                          const QList<TabBar::Item> &items)
{
    for (ViewController *old : m_tabs) {
        old->removeFromParent();
        old->deleteLater();
    }
    m_tabs = controllers;
    for (ViewController *controller : controllers) {
        addChild(controller);
    }
    tabBar()->setItems(items);
    // Reset so that select(0) is not skipped as a repeat. With no controllers it stays -1, and
    // selectedViewController is then null.
    m_selected = -1;
    select(0);
}

void TabBarController::setSelectedIndex(int index)
{
    select(index);
}

QWidget *TabBarController::focusTarget()
{
    ViewController *selected = selectedViewController();
    QWidget *target = selected ? selected->focusTarget() : nullptr;
    return target ? target : ViewController::focusTarget();
}

void TabBarController::select(int index)
{
    if (index < 0 || index >= m_tabs.size() || index == m_selected) {
        return;
    }
    ViewController *from = selectedViewController();
    ViewController *to = m_tabs.at(index);
    const bool showing = isAppeared();
    // Appearance calls go out only while this screen is appeared. Switching from tab 0 to tab 2
    // gives 0 will-disappear, then 2 will-appear, then the views swap, then 0 did-disappear and 2
    // did-appear.
    if (showing && from) {
        from->beginAppearanceTransition(false, false);
    }
    m_selected = index;
    m_bar->setSelectedIndex(index);
    QWidget *view = to->view();
    view->setParent(m_content);
    view->setGeometry(m_content->rect());
    if (showing) {
        to->beginAppearanceTransition(true, false);
    }
    if (from) {
        from->view()->hide();
    }
    view->show();
    if (showing) {
        if (from) {
            from->endAppearanceTransition();
        }
        to->endAppearanceTransition();
    }
    focusWindowFront();
}

QList<ViewController *> TabBarController::childrenForAppearance() const
{
    if (ViewController *selected = selectedViewController()) {
        return {selected};
    }
    return {};
}

void TabBarController::layoutContent()
{
    QWidget *view = this->view();
    m_bar->setBottomInset(safeAreaInsets().bottom());
    const int barHeight = m_bar->preferredHeight();
    // With a view 800 high and a bottom inset of 34, the bar is 83 high at y 717, and the content
    // is 717 high above it.
    m_content->setGeometry(0, 0, view->width(), view->height() - barHeight);
    m_bar->setGeometry(0, view->height() - barHeight, view->width(), barHeight);
    for (ViewController *controller : m_tabs) {
        if (controller->isViewLoaded()) {
            controller->view()->setGeometry(m_content->rect());
        }
    }
}

bool TabBarController::eventFilter(QObject *watched, QEvent *event)
{
    if (isViewLoaded() && watched == view() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        layoutContent();
    }
    // False lets the view still handle the event itself.
    return false;
}
