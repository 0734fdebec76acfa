#include "InputRouter.h"

#include "EdgeSwipeArea.h"
#include "Platform/UI/Controls/EditMenu.h"
#include "Platform/UI/Lists/ScrollView.h"
#include "Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>
#include <cmath>
#include <utility>

namespace {

const char *const followsDragsProperty = "followsDrags";

} // namespace

InputRouter::InputRouter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(longPressMilliseconds);
    connect(&m_longPress, &QTimer::timeout, this, [this] {
        if (m_touch == Touch::pressed && m_textInput) {
            // The input keeps the rest of the touch, as the phone's does once its menu shows.
            m_touch = Touch::kept;
            openEditMenu(m_pressGlobal.toPoint());
        }
    });
}

void InputRouter::watch(QWindow *platformWindow)
{
    if (platformWindow == m_watched) {
        return;
    }
    if (m_watched) {
        m_watched->removeEventFilter(this);
    }
    m_watched = platformWindow;
    if (platformWindow) {
        platformWindow->installEventFilter(this);
    }
}

void InputRouter::setFollowsDrags(QWidget *view)
{
    view->setProperty(followsDragsProperty, true);
}

QEvent::Type InputRouter::touchCancel()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QWidget *InputRouter::textInputOf(QWidget *view)
{
    // A scrolling input takes its touches on its viewport, one level down.
    for (QWidget *widget : {view, view ? view->parentWidget() : nullptr}) {
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
            qobject_cast<QTextEdit *>(widget)) {
            return widget->isEnabled() ? widget : nullptr;
        }
    }
    return nullptr;
}

bool InputRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watched) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return pressed(*static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return moved(*static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return released(*static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        // The second press of a quick pair: no one else hears of it once the touch is taken.
        return m_touch == Touch::swallowed;
    case QEvent::KeyPress:
        if (EditMenu *menu = EditMenu::shownIn(m_window)) {
            menu->dismiss();
        }
        keysToFront();
        return false;
    default:
        return false;
    }
}

void InputRouter::keysToFront()
{
    // The window hands the key to the widget with the focus once this filter lets it go.
    if (auto *window = qobject_cast<Window *>(m_window)) {
        window->focusFront();
    }
}

QWidget *InputRouter::viewAt(const QPointF &globalPosition) const
{
    const QPoint point = m_window->mapFromGlobal(globalPosition.toPoint());
    QWidget *view = m_window->childAt(point);
    return view ? view : m_window;
}

bool InputRouter::pressed(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) {
        return false;
    }
    // A press while another is still held (a second button) changes nothing.
    if (event.buttons() != event.button()) {
        return m_touch == Touch::swallowed || m_touch == Touch::scrolling || m_touch == Touch::swiping;
    }
    m_longPress.stop();
    endEdgeSwipe();
    m_scrollOwner = nullptr;
    m_touch = Touch::none;
    QWidget *view = viewAt(event.globalPosition());

    // 1. The edit menu that is open takes the presses on it; any other closes it.
    if (EditMenu *menu = EditMenu::shownIn(m_window)) {
        if (menu->isAncestorOf(view) || menu == view) {
            m_touch = Touch::kept;
            return false;
        }
        menu->dismiss();
    }

    m_pressed = view;
    m_pressGlobal = event.globalPosition();
    m_textInput = textInputOf(view);

    // 2. A right click on a text input is the phone's long press; it opens nothing else.
    if (event.button() == Qt::RightButton) {
        if (!m_textInput) {
            return false;
        }
        m_touch = Touch::swallowed;
        openEditMenu(m_pressGlobal.toPoint());
        return true;
    }

    m_touch = Touch::pressed;
    if (m_textInput) {
        m_longPress.start();
    }
    for (QWidget *widget = view; widget; widget = widget->parentWidget()) {
        if (auto *scrollView = qobject_cast<ScrollView *>(widget)) {
            scrollView->pressedInside(view);
        }
    }
    // 3. The innermost edge-swipe area that the press arms.
    for (EdgeSwipeArea *area = EdgeSwipeArea::around(view); area;
         area = EdgeSwipeArea::around(area->area()->parentWidget())) {
        const QPoint point = area->area()->mapFromGlobal(m_pressGlobal.toPoint());
        if (area->edgeSwipePressed(point, event.timestamp())) {
            m_edgeSwipeView = area->area();
            break;
        }
        if (area->area()->isWindow()) {
            break;
        }
    }
    // 5. The press goes to the view under the finger.
    return false;
}

bool InputRouter::moved(const QMouseEvent &event)
{
    if (!(event.buttons() & (Qt::LeftButton | Qt::RightButton))) {
        return false;
    }
    switch (m_touch) {
    case Touch::none:
        return false;
    case Touch::swallowed:
        return true;
    case Touch::scrolling:
        if (m_scrollOwner) {
            m_scrollOwner->dragTo(event.globalPosition(), event.timestamp());
        }
        return true;
    case Touch::swiping:
        if (EdgeSwipeArea *area = edgeSwipe()) {
            area->edgeSwipeMoved(area->area()->mapFromGlobal(event.globalPosition().toPoint()),
                                 event.timestamp());
        }
        return true;
    case Touch::pressed:
    case Touch::kept:
        break;
    }
    const QPointF movement = event.globalPosition() - m_pressGlobal;
    if (movement.manhattanLength() > longPressSlack) {
        m_longPress.stop();
    }
    if (EdgeSwipeArea *area = edgeSwipe()) {
        if (area->edgeSwipeMoved(area->area()->mapFromGlobal(event.globalPosition().toPoint()),
                                 event.timestamp())) {
            cancelPressed();
            m_touch = Touch::swiping;
            return true;
        }
        // A sideways drag is the swipe's to take while it may still start.
        if (std::abs(movement.x()) >= std::abs(movement.y())) {
            return false;
        }
    }
    if (m_touch != Touch::pressed || movement.manhattanLength() < QApplication::startDragDistance()) {
        return false;
    }
    // 4. Past the drag distance: the innermost scroll view that can follow takes it.
    ScrollView *owner = scrollViewFollowing(movement);
    if (!owner) {
        m_touch = Touch::kept;
        return false;
    }
    endEdgeSwipe();
    cancelPressed();
    m_touch = Touch::scrolling;
    m_scrollOwner = owner;
    owner->beginDrag(m_pressGlobal, event.timestamp());
    owner->dragTo(event.globalPosition(), event.timestamp());
    return true;
}

bool InputRouter::released(const QMouseEvent &event)
{
    if (event.buttons() != Qt::NoButton) {
        return m_touch == Touch::swallowed || m_touch == Touch::scrolling || m_touch == Touch::swiping;
    }
    m_longPress.stop();
    const Touch touch = std::exchange(m_touch, Touch::none);
    m_pressed = nullptr;
    m_textInput = nullptr;
    if (const QPointer<ScrollView> owner = std::exchange(m_scrollOwner, nullptr);
        owner && touch == Touch::scrolling) {
        owner->endDrag(event.globalPosition(), event.timestamp());
    }
    // A swipe that ran finishes here (its screen may go); an armed one just ends.
    endEdgeSwipe();
    return touch == Touch::scrolling || touch == Touch::swiping || touch == Touch::swallowed;
}

void InputRouter::cancelPressed()
{
    m_longPress.stop();
    // From the pressed view out: each view that held the press lets go of it.
    QList<QPointer<QWidget>> chain;
    for (QWidget *widget = m_pressed; widget; widget = widget->parentWidget()) {
        chain.append(widget);
    }
    for (const QPointer<QWidget> &widget : std::as_const(chain)) {
        if (!widget) {
            continue;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(widget.data()); button && button->isDown()) {
            button->setDown(false);
        }
        QEvent cancel(touchCancel());
        QCoreApplication::sendEvent(widget, &cancel);
    }
}

void InputRouter::openEditMenu(const QPoint &globalSpot)
{
    if (m_textInput) {
        EditMenu::open(m_textInput, globalSpot);
    }
}

ScrollView *InputRouter::scrollViewFollowing(const QPointF &movement) const
{
    for (QWidget *widget = m_pressed; widget; widget = widget->parentWidget()) {
        if (widget->property(followsDragsProperty).toBool()) {
            return nullptr;
        }
        if (auto *scrollView = qobject_cast<ScrollView *>(widget)) {
            return scrollView->scrollViewFollowing(movement);
        }
    }
    return nullptr;
}

EdgeSwipeArea *InputRouter::edgeSwipe() const
{
    EdgeSwipeArea *area = m_edgeSwipeView ? EdgeSwipeArea::around(m_edgeSwipeView) : nullptr;
    return area && area->area() == m_edgeSwipeView ? area : nullptr;
}

void InputRouter::endEdgeSwipe()
{
    EdgeSwipeArea *area = edgeSwipe();
    m_edgeSwipeView = nullptr;
    if (area) {
        area->edgeSwipeEnded();
    }
}
