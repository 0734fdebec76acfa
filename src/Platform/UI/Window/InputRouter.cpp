#include "InputRouter.h"

#include "EdgeSwipeArea.h"
#include "EditMenuRole.h"
#include "ScrollRole.h"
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
        // The window system took the pointer elsewhere: no release will come.
        connect(platformWindow, &QWindow::activeChanged, this, [this] {
            if (m_watched && !m_watched->isActive()) {
                cancelTouch();
            }
        });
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
        return m_touch == Touch::swallowed || m_touch == Touch::stopping;
    case QEvent::KeyPress:
        if (EditMenuRole *menu = EditMenuRole::shownIn(m_window)) {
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
        return heardByNoView();
    }
    // A touch whose release never reached the window ends before this one begins.
    cancelTouch();
    QWidget *view = viewAt(event.globalPosition());
    m_pressed = view;
    m_pressGlobal = event.globalPosition();
    m_pressTime = event.timestamp();
    m_lastGlobal = m_pressGlobal;

    // 1. The edit menu that is open takes the presses on it; any other closes it.
    if (EditMenuRole *menu = EditMenuRole::shownIn(m_window)) {
        if (menu->roleView() == view || menu->roleView()->isAncestorOf(view)) {
            m_touch = Touch::kept;
            return false;
        }
        menu->dismiss();
    }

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

    // 3. A press on content that moves by itself stops it, and does nothing else.
    bool stopsContent = false;
    for (ScrollRole *scroll = TouchRole::around<ScrollRole>(view); scroll;
         scroll = TouchRole::around<ScrollRole>(scroll->roleView()->parentWidget())) {
        stopsContent = scroll->isSettling() || stopsContent;
        scroll->pressedInside(view);
    }
    m_touch = stopsContent ? Touch::stopping : Touch::pressed;
    if (stopsContent) {
        m_textInput = nullptr;
    } else if (m_textInput) {
        m_longPress.start();
    }
    // 4. The innermost edge-swipe area that the press arms.
    for (EdgeSwipeArea *area = TouchRole::around<EdgeSwipeArea>(view); area;
         area = TouchRole::around<EdgeSwipeArea>(area->roleView()->parentWidget())) {
        const QPoint point = area->roleView()->mapFromGlobal(m_pressGlobal.toPoint());
        if (area->edgeSwipePressed(point, event.timestamp())) {
            m_edgeSwipeView = area->roleView();
            break;
        }
    }
    // 6. The press goes to the view under the finger, unless it stopped moving content.
    return stopsContent;
}

bool InputRouter::moved(const QMouseEvent &event)
{
    if (!(event.buttons() & (Qt::LeftButton | Qt::RightButton))) {
        return false;
    }
    const QPointF position = event.globalPosition();
    const QPointF step = position - std::exchange(m_lastGlobal, position);
    switch (m_touch) {
    case Touch::none:
    case Touch::kept:
        return false;
    case Touch::swallowed:
        return true;
    case Touch::pressed:
        return movedWhilePressed(position, event.timestamp());
    case Touch::stopping:
        movedWhilePressed(position, event.timestamp());
        return true;
    case Touch::scrolling:
        followScroll(position, step, event.timestamp());
        return true;
    case Touch::swiping:
        if (EdgeSwipeArea *area = edgeSwipe()) {
            area->edgeSwipeMoved(area->roleView()->mapFromGlobal(position.toPoint()), event.timestamp());
        }
        return true;
    }
    return false;
}

bool InputRouter::movedWhilePressed(const QPointF &position, quint64 timestamp)
{
    const QPointF movement = position - m_pressGlobal;
    if (movement.manhattanLength() > longPressSlack) {
        m_longPress.stop();
    }
    if (EdgeSwipeArea *area = edgeSwipe()) {
        switch (area->edgeSwipeMoved(area->roleView()->mapFromGlobal(position.toPoint()), timestamp)) {
        case EdgeSwipeArea::Swipe::started:
            cancelPressed();
            m_touch = Touch::swiping;
            return true;
        case EdgeSwipeArea::Swipe::mayStart:
            // A sideways drag is the swipe's to take while it may still start.
            if (std::abs(movement.x()) >= std::abs(movement.y())) {
                return false;
            }
            break;
        case EdgeSwipeArea::Swipe::refused:
            break;
        }
    }
    if (movement.manhattanLength() < QApplication::startDragDistance()) {
        return false;
    }
    // 5. Past the drag distance: the innermost scroll role that can follow takes it.
    endEdgeSwipe();
    ScrollRole *owner = scrollRoleFollowing(m_pressed, movement);
    if (!owner) {
        if (followsDrags(m_pressed)) {
            m_touch = Touch::kept;
            return false;
        }
        // A touch that moved is no tap, whether or not anything follows it.
        cancelPressed();
        m_touch = Touch::swallowed;
        return true;
    }
    cancelPressed();
    m_touch = Touch::scrolling;
    m_scrollView = owner->roleView();
    m_scrollsSideways = std::abs(movement.x()) >= std::abs(movement.y());
    owner->beginDrag(m_pressGlobal, m_pressTime);
    owner->dragTo(position, timestamp);
    return true;
}

void InputRouter::followScroll(const QPointF &position, const QPointF &step, quint64 timestamp)
{
    ScrollRole *owner = scrollOwner();
    if (!owner) {
        return;
    }
    // An owner that can go no further this way (a text input at its end) hands the drag
    // on to the scroll view around it that can.
    const QPointF along = m_scrollsSideways ? QPointF(step.x(), 0.0) : QPointF(0.0, step.y());
    if (!along.isNull() && !owner->canFollow(along)) {
        if (ScrollRole *outer = scrollRoleFollowing(owner->roleView()->parentWidget(), along);
            outer && outer->canFollow(along)) {
            const QPointF from = position - step;
            owner->endDrag(from, timestamp);
            owner = outer;
            m_scrollView = owner->roleView();
            owner->beginDrag(from, timestamp);
        }
    }
    owner->dragTo(position, timestamp);
}

bool InputRouter::released(const QMouseEvent &event)
{
    if (event.buttons() != Qt::NoButton) {
        return heardByNoView();
    }
    m_longPress.stop();
    const Touch touch = std::exchange(m_touch, Touch::none);
    m_pressed = nullptr;
    // A tap on a text input begins editing there, as the phone's does; a press alone does not.
    if (const QPointer<QWidget> input = std::exchange(m_textInput, nullptr);
        input && touch == Touch::pressed) {
        input->setFocus(Qt::MouseFocusReason);
    }
    if (ScrollRole *owner = scrollOwner(); owner && touch == Touch::scrolling) {
        owner->endDrag(event.globalPosition(), event.timestamp());
    }
    m_scrollView = nullptr;
    // A swipe that ran finishes here (its screen may go); an armed one just ends.
    endEdgeSwipe();
    return heardByNoView(touch);
}

bool InputRouter::heardByNoView(Touch touch)
{
    return touch == Touch::swallowed || touch == Touch::stopping || touch == Touch::scrolling ||
           touch == Touch::swiping;
}

void InputRouter::cancelTouch()
{
    m_longPress.stop();
    switch (std::exchange(m_touch, Touch::none)) {
    case Touch::none:
    case Touch::swallowed:
    case Touch::stopping:
    case Touch::swiping:
        break;
    case Touch::pressed:
    case Touch::kept:
        cancelPressed();
        break;
    case Touch::scrolling:
        if (ScrollRole *owner = scrollOwner()) {
            owner->cancelDrag();
        }
        break;
    }
    m_pressed = nullptr;
    m_textInput = nullptr;
    m_scrollView = nullptr;
    // A swipe that ran settles where it was left.
    endEdgeSwipe();
}

void InputRouter::cancelPressed()
{
    m_longPress.stop();
    if (m_touch == Touch::stopping) {
        // The press reached no view.
        return;
    }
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
        // The phone's long press begins editing as a tap does, and shows the menu over it.
        m_textInput->setFocus(Qt::MouseFocusReason);
        EditMenuRole::open(m_textInput, globalSpot);
    }
}

ScrollRole *InputRouter::scrollRoleFollowing(const QWidget *view, const QPointF &movement)
{
    ScrollRole *holder = nullptr;
    for (const QWidget *widget = view; widget; widget = widget->parentWidget()) {
        if (widget->property(followsDragsProperty).toBool()) {
            return nullptr;
        }
        if (ScrollRole *scroll = TouchRole::playedBy<ScrollRole>(widget)) {
            if (scroll->canFollow(movement)) {
                return scroll;
            }
            if (!holder && scroll->holdsDrag(movement)) {
                holder = scroll;
            }
        }
        if (widget->isWindow()) {
            break;
        }
    }
    // Nothing can follow it: the innermost role that holds such a drag stops it.
    return holder;
}

bool InputRouter::followsDrags(const QWidget *view)
{
    for (const QWidget *widget = view; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->property(followsDragsProperty).toBool()) {
            return true;
        }
    }
    return false;
}

ScrollRole *InputRouter::scrollOwner() const
{
    return m_scrollView ? TouchRole::playedBy<ScrollRole>(m_scrollView) : nullptr;
}

EdgeSwipeArea *InputRouter::edgeSwipe() const
{
    return m_edgeSwipeView ? TouchRole::playedBy<EdgeSwipeArea>(m_edgeSwipeView) : nullptr;
}

void InputRouter::endEdgeSwipe()
{
    EdgeSwipeArea *area = edgeSwipe();
    m_edgeSwipeView = nullptr;
    if (area) {
        area->edgeSwipeEnded();
    }
}
