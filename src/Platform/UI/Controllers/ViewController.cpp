#include "ViewController.h"

#include "NavigationController.h"
#include "Platform/UI/Window/Window.h"
#include "PresentationLayer.h"
#include "TabBarController.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLayout>
#include <QResizeEvent>
#include <QSet>

ViewController::ViewController(QObject *parent)
    : QObject(parent)
{}

ViewController::~ViewController()
{
    delete m_presented.data();
    delete m_view.data();
    if (m_presentationLayer) {
        m_presentationLayer->deleteLater();
    }
}

QWidget *ViewController::view()
{
    if (!m_view) {
        m_view = loadView();
        viewDidLoad();
    }
    return m_view;
}

QList<QPointer<QWidget>> ViewController::polishedViews()
{
    QWidget *root = view();
    root->ensurePolished();
    QList<QPointer<QWidget>> views{root};
    for (QWidget *child : root->findChildren<QWidget *>()) {
        views << child;
    }
    return views;
}

void ViewController::layOutAhead()
{
    // Polished first, so that showing restyles nothing the layouts measured. Each view is
    // laid out once it has its place. A view may remove some of its children as it lays
    // out (a list its cells out of sight).
    for (QWidget *widget : polishedViews()) {
        if (!widget) {
            continue;
        }
        // A view off screen learns of its size only when it shows, as Qt renders a hidden
        // view: told now, views that lay out their children themselves do so here.
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent resized(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resized);
        }
        if (QLayout *layout = widget->layout()) {
            layout->activate();
        }
    }
}

void ViewController::loadFontsAhead()
{
    QSet<QFont> fonts;
    for (const QWidget *widget : polishedViews()) {
        fonts.insert(widget->font());
    }
    for (const QFont &font : std::as_const(fonts)) {
        // Any measure loads the font.
        QFontMetricsF(font).height();
    }
}

QWidget *ViewController::loadView()
{
    return new QWidget;
}

void ViewController::setWindow(Window *window)
{
    m_window = window;
}

void ViewController::setTitle(const QString &title)
{
    m_title = title;
}

void ViewController::addChild(ViewController *child)
{
    if (child->m_parentController == this) {
        return;
    }
    child->removeFromParent();
    child->setParent(this);
    child->m_parentController = this;
    m_childControllers.append(child);
}

void ViewController::removeFromParent()
{
    if (m_parentController) {
        m_parentController->m_childControllers.removeAll(this);
        m_parentController = nullptr;
    }
}

NavigationController *ViewController::navigationController() const
{
    for (ViewController *parent = m_parentController; parent; parent = parent->m_parentController) {
        if (auto *navigation = qobject_cast<NavigationController *>(parent)) {
            return navigation;
        }
    }
    return nullptr;
}

TabBarController *ViewController::tabBarController() const
{
    for (ViewController *parent = m_parentController; parent; parent = parent->m_parentController) {
        if (auto *tabs = qobject_cast<TabBarController *>(parent)) {
            return tabs;
        }
    }
    return nullptr;
}

ViewController *ViewController::presentingViewController() const
{
    // A screen inside a presented container is presented by what presents the container.
    for (const ViewController *controller = this; controller; controller = controller->m_parentController) {
        if (controller->m_presenting) {
            return controller->m_presenting;
        }
    }
    return nullptr;
}

bool ViewController::isBeingDismissed() const
{
    return m_presenting && m_presenting->m_transition == Transition::dismissing &&
           m_presenting->m_presented == this;
}

Window *ViewController::window() const
{
    for (const ViewController *controller = this; controller;) {
        if (controller->m_window) {
            return controller->m_window;
        }
        controller = controller->m_parentController ? controller->m_parentController.data()
                                                    : controller->m_presenting.data();
    }
    return nullptr;
}

QMargins ViewController::safeAreaInsets() const
{
    const Window *shownIn = window();
    if (!shownIn) {
        return {};
    }
    if (!m_view || !shownIn->isAncestorOf(m_view)) {
        return shownIn->safeAreaInsets();
    }
    return Window::safeAreaInsets(m_view);
}

void ViewController::focusWindowFront() const
{
    if (Window *shownIn = window()) {
        shownIn->focusFront();
    }
}

void ViewController::animateCustomTransition(bool, bool, std::function<void()> done)
{
    done();
}

bool ViewController::goBack()
{
    const QList<ViewController *> visible = childrenForAppearance();
    return std::any_of(visible.begin(), visible.end(), [](ViewController *child) { return child->goBack(); });
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    const Appearance target = appearing ? Appearance::appearing : Appearance::disappearing;
    if ((appearing && (m_appearance == Appearance::appeared || m_appearance == Appearance::appearing)) ||
        (!appearing &&
         (m_appearance == Appearance::disappeared || m_appearance == Appearance::disappearing))) {
        return;
    }
    m_appearance = target;
    m_appearingAnimated = animated;
    if (appearing) {
        view();
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (ViewController *child : childrenForAppearance()) {
        child->beginAppearanceTransition(appearing, animated);
    }
}

void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::appearing) {
        m_appearance = Appearance::appeared;
        viewDidAppear(m_appearingAnimated);
    } else if (m_appearance == Appearance::disappearing) {
        m_appearance = Appearance::disappeared;
        viewDidDisappear(m_appearingAnimated);
    } else {
        return;
    }
    for (ViewController *child : childrenForAppearance()) {
        child->endAppearanceTransition();
    }
}

void ViewController::present(ViewController *controller, bool animated, std::function<void()> completion)
{
    // The topmost screen, unless one on the way is busy bringing a screen in or out.
    ViewController *origin = presentationOrigin();
    ViewController *host = origin;
    while (host->m_presented && host->m_transition == Transition::none) {
        host = host->m_presented;
    }
    Window *shownIn = window();
    if (!shownIn) {
        delete controller;
        return;
    }
    if (host->m_transition != Transition::none) {
        // The screen waits with the busy one, and goes with it should that one go first.
        controller->setParent(host);
        host->m_waiting.append([origin = QPointer<ViewController>(origin),
                                waiting = QPointer<ViewController>(controller), animated, completion] {
            if (origin && waiting) {
                origin->present(waiting, animated, completion);
            }
        });
        return;
    }
    controller->setParent(host);
    controller->m_presenting = host;
    host->m_presented = controller;
    const PresentationStyle style = controller->m_presentationStyle;
    const bool coversHost = style == PresentationStyle::fullScreen;
    auto *layer = new PresentationLayer(shownIn, controller, style);
    controller->m_presentationLayer = layer;

    host->m_transition = Transition::presenting;
    if (coversHost) {
        host->beginAppearanceTransition(false, animated);
    }
    controller->beginAppearanceTransition(true, animated);
    // Keys go to the new screen from now on, not to the ones it comes over.
    focusWindowFront();
    QPointer<ViewController> guardedHost(host);
    QPointer<ViewController> presented(controller);
    layer->animateIn(animated, [guardedHost, presented, coversHost, completion = std::move(completion)] {
        if (guardedHost && coversHost) {
            guardedHost->endAppearanceTransition();
        }
        if (presented) {
            presented->endAppearanceTransition();
        }
        if (completion) {
            completion();
        }
        if (guardedHost) {
            guardedHost->endTransition();
        }
    });
}

void ViewController::dismiss(bool animated, std::function<void()> completion)
{
    if (!m_presented) {
        if (ViewController *presenter = presentingViewController()) {
            presenter->dismiss(animated, std::move(completion));
        }
        return;
    }
    switch (m_transition) {
    case Transition::presenting:
        // The screen goes once it is in.
        m_waiting.append([self = QPointer<ViewController>(this), animated, completion] {
            if (self) {
                self->dismiss(animated, completion);
            }
        });
        return;
    case Transition::dismissing:
        // It is going already; the caller still hears when it is gone.
        if (completion) {
            m_waiting.append(std::move(completion));
        }
        return;
    case Transition::none:
        break;
    }
    ViewController *presented = m_presented;
    // Screens presented above the one that goes leave with it, at once.
    if (presented->m_presented) {
        presented->finishDismissal(presented->m_presented, false, {});
    }
    finishDismissal(presented, animated, std::move(completion));
}

void ViewController::finishDismissal(ViewController *presented, bool animated,
                                     std::function<void()> completion)
{
    if (presented->m_presented) {
        presented->finishDismissal(presented->m_presented, false, {});
    }
    // What waited on the leaving screen goes with it.
    presented->m_waiting.clear();
    const bool coversHost = presented->m_presentationStyle == PresentationStyle::fullScreen;
    m_transition = Transition::dismissing;
    // The screen going takes no more keys: the one now in front does.
    focusWindowFront();
    presented->beginAppearanceTransition(false, animated);
    if (coversHost) {
        beginAppearanceTransition(true, animated);
    }
    QPointer<ViewController> host(this);
    QPointer<ViewController> leaving(presented);
    QPointer<PresentationLayer> layer = presented->m_presentationLayer;
    const auto done = [host, leaving, layer, coversHost, animated, completion = std::move(completion)] {
        if (leaving) {
            leaving->endAppearanceTransition();
            leaving->deleteLater();
        }
        const QPointer<QWidget> shownIn = layer ? layer->parentWidget() : nullptr;
        if (layer) {
            layer->hide();
            layer->deleteLater();
        }
        if (host) {
            host->m_presented = nullptr;
            if (coversHost) {
                host->endAppearanceTransition();
            }
        }
        // An animated close ends on a whole frame: what lay under the screen is drawn
        // now, before the completion starts work that may hold the next frame back (a
        // blurred backdrop, a screen to build); else the slide's last frame, the screen
        // not quite gone, would stay up until then.
        if (animated && shownIn) {
            shownIn->repaint();
        }
        if (completion) {
            completion();
        }
        if (host) {
            host->endTransition();
        }
    };
    if (layer) {
        layer->animateOut(animated, done);
    } else {
        done();
    }
}

ViewController *ViewController::presentationOrigin()
{
    for (const ViewController *controller = this; controller; controller = controller->m_parentController) {
        if (ViewController *presenter = controller->m_presenting) {
            const bool leaving =
                presenter->m_transition == Transition::dismissing && presenter->m_presented == controller;
            return leaving ? presenter : this;
        }
    }
    return this;
}

void ViewController::endTransition()
{
    m_transition = Transition::none;
    // In the order asked; once one starts a transition, the rest wait for that one. A
    // completion among them may take this screen away.
    const QPointer<ViewController> self(this);
    while (self && m_transition == Transition::none && !m_waiting.isEmpty()) {
        const std::function<void()> request = m_waiting.takeFirst();
        request();
    }
}
