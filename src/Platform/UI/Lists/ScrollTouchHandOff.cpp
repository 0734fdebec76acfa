/*
 * Watches every mouse event in the application to let a drag that starts on a button scroll
 * instead. A left press on a button with a scroll view above it is remembered; once the pointer
 * moves past the drag distance, the scroll view chosen for that movement takes over. The button is
 * then set up, and each later move is passed to that view and kept from its target until the
 * release ends the drag. Presses elsewhere only reset the state.
 */
#include "ScrollTouchHandOff.h"

#include "ScrollView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <utility>

namespace {

// Starts at the parent, so the widget itself never counts; null when no ScrollView is above it.
ScrollView *enclosingScrollView(const QWidget *view)
{
    for (QWidget *widget = view->parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto *scrollView = qobject_cast<ScrollView *>(widget)) {
            return scrollView;
        }
    }
    return nullptr;
}

} // namespace

ScrollTouchHandOff::ScrollTouchHandOff(QObject *parent)
    : QObject(parent)
{}

void ScrollTouchHandOff::install()
{
    // While the instance lives, repeated calls install nothing more; the QPointer clears when it
    // is destroyed with the application.
    static QPointer<ScrollTouchHandOff> installed;
    if (!installed && qApp) {
        installed = new ScrollTouchHandOff(qApp);
        qApp->installEventFilter(installed);
    }
}

bool ScrollTouchHandOff::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only widget targets are tracked for presses; moves and releases need no target.
        if (watched->isWidgetType()) {
            pressed(static_cast<QWidget *>(watched), *static_cast<QMouseEvent *>(event));
        }
        break;
    case QEvent::MouseMove:
        // True keeps the move from reaching its target.
        return moved(*static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        released(*static_cast<QMouseEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

void ScrollTouchHandOff::pressed(QWidget *widget, const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton) {
        return;
    }
    // A press travels up from the widget under the pointer: only its first stop counts.
    // Any other press starts afresh, also after a touch whose release went elsewhere.
    if (m_pressTime == event.timestamp()) {
        return;
    }
    m_pressTime = event.timestamp();
    m_dragOwner = nullptr;
    auto *button = qobject_cast<QAbstractButton *>(widget);
    // Only a button with a scroll view above it can hand off its press.
    m_button = button && enclosingScrollView(button) ? button : nullptr;
    m_pressGlobal = event.globalPosition();
}

bool ScrollTouchHandOff::moved(const QMouseEvent &event)
{
    if (!(event.buttons() & Qt::LeftButton)) {
        return false;
    }
    if (m_dragOwner) {
        m_dragOwner->dragTo(event.globalPosition(), event.timestamp());
        return true;
    }
    if (!m_button) {
        return false;
    }
    // Measured from the press, in global coordinates.
    const QPointF movement = event.globalPosition() - m_pressGlobal;
    if (movement.manhattanLength() < QApplication::startDragDistance()) {
        return false;
    }
    // Cleared here, so this press is not offered again on later moves; the QPointer is null if the
    // button was deleted meanwhile.
    const QPointer<QAbstractButton> button = std::exchange(m_button, nullptr);
    ScrollView *around = button ? enclosingScrollView(button) : nullptr;
    ScrollView *owner = around ? around->scrollViewFollowing(movement) : nullptr;
    if (!owner) {
        // Nothing scrolls that way: the button keeps the touch.
        return false;
    }
    // The button lets go without its action: a release now finds it up.
    button->setDown(false);
    m_dragOwner = owner;
    // The drag starts at the press point, so the distance already moved scrolls at once.
    owner->beginDrag(m_pressGlobal, event.timestamp());
    owner->dragTo(event.globalPosition(), event.timestamp());
    return true;
}

void ScrollTouchHandOff::released(const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton) {
        return;
    }
    // A release that travels on to parents runs this again, with nothing left to end.
    m_button = nullptr;
    m_pressTime.reset();
    if (const QPointer<ScrollView> owner = std::exchange(m_dragOwner, nullptr)) {
        owner->endDrag(event.globalPosition(), event.timestamp());
    }
}
