#include "Window.h"

#include "InputRouter.h"
#include "Platform/UI/Controllers/PresentationLayer.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>

namespace {

QPointer<Window> &key()
{
    static QPointer<Window> window;
    return window;
}

} // namespace

Window::Window(const DeviceProfile &profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_inputRouter(new InputRouter(this))
{
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QCoreApplication::applicationName());
    setFixedSize(profile.size);
    setAutoFillBackground(true);
    key() = this;
}

Window::~Window()
{
    delete m_root;
}

ViewController *Window::rootViewController() const
{
    return m_root;
}

Window *Window::keyWindow()
{
    return key();
}

QMargins Window::safeAreaInsets(const QWidget *view)
{
    const auto *shownIn = view ? qobject_cast<const Window *>(view->window()) : nullptr;
    if (!shownIn) {
        return {};
    }
    const QMargins insets = shownIn->safeAreaInsets();
    if (view == shownIn) {
        return insets;
    }
    const QRect frame(view->mapTo(shownIn, QPoint(0, 0)), view->size());
    const QRect safe = shownIn->rect().marginsRemoved(insets);
    return {std::max(0, safe.left() - frame.left()), std::max(0, safe.top() - frame.top()),
            std::max(0, frame.right() - safe.right()), std::max(0, frame.bottom() - safe.bottom())};
}

ViewController *Window::frontViewController() const
{
    // The layers stack above the root in the order they came, the last one on top.
    const QObjectList &stack = children();
    for (auto layer = stack.crbegin(); layer != stack.crend(); ++layer) {
        const auto *presentation = qobject_cast<const PresentationLayer *>(*layer);
        ViewController *presented = presentation ? presentation->presented() : nullptr;
        if (presented && !presented->isBeingDismissed()) {
            return presented;
        }
    }
    return m_root;
}

void Window::focusFront()
{
    // A screen whose view is still loading (a container loads its screens' views inside
    // its own) is not in front yet, and asking for its view would load it again.
    ViewController *front = frontViewController();
    if (!front || !front->isViewLoaded()) {
        return;
    }
    QWidget *view = front->view();
    const QWidget *focused = focusWidget();
    if (focused && focused->isVisible() && (focused == view || view->isAncestorOf(focused))) {
        return;
    }
    // A screen still sliding in is hidden behind its picture and can take no focus yet:
    // until it shows, the window holds the focus (and the keys) itself.
    QWidget *target = front->focusTarget();
    (target && target->isVisible() ? target : this)->setFocus(Qt::OtherFocusReason);
}

void Window::setBackgroundColor(const QColor &color)
{
    ViewPalette::setColor(this, QPalette::Window, color);
}

void Window::setRootViewController(ViewController *root)
{
    ViewController *old = m_root;
    const bool visible = isVisible();
    if (old && visible) {
        old->beginAppearanceTransition(false, false);
    }
    m_root = root;
    if (root) {
        root->setParent(this);
        root->setWindow(this);
        QWidget *view = root->view();
        view->setParent(this);
        view->setGeometry(rect());
        view->show();
        view->lower();
        if (visible) {
            root->beginAppearanceTransition(true, false);
        }
    }
    if (old) {
        if (visible) {
            old->endAppearanceTransition();
        }
        old->view()->hide();
        old->deleteLater();
    }
    if (root && visible) {
        root->endAppearanceTransition();
    }
    focusFront();
}

void Window::keyPressEvent(QKeyEvent *event)
{
    ViewController *front = frontViewController();
    if (event->key() != Qt::Key_Escape || !front) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Escape goes back on the screen in front (whichever screen presented it), never on one
    // it covers.
    front->goBack();
}

void Window::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_root) {
        m_root->view()->setGeometry(rect());
    }
}

void Window::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The platform window exists once the window shows.
    m_inputRouter->watch(windowHandle());
    if (m_root && !m_root->isAppeared()) {
        m_root->beginAppearanceTransition(true, false);
        m_root->endAppearanceTransition();
    }
}

void Window::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_root && m_root->isAppeared()) {
        m_root->beginAppearanceTransition(false, false);
        m_root->endAppearanceTransition();
    }
}
