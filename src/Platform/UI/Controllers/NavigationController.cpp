/*
 * Keeps a stack of child screens in m_stack, the last entry on top, and shows the top one's view
 * inside a content widget under a NavigationBar. Push and pop change the stack at once, move the
 * incoming view into the content, hand its navigation item to the bar, then go through transition,
 * which either finishes straight away or animates a SlideTransition built from snapshots. While
 * m_transition exists, isTransitioning is true and further pushes and pops are refused. The edge
 * drag runs pressed, moved, ended: moving far enough starts an interactive pop whose progress
 * follows the finger, and the end settles it forward or back.
 */
#include "NavigationController.h"

#include "NavigationBar.h"
#include "Platform/UI/Animation/Animator.h"
#include "SlideTransition.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// A release faster than this (points a second) completes an edge drag however short.
constexpr double flickSpeed = 300.0;

} // namespace

// A null root leaves the stack empty; otherwise the root becomes a child and the bottom entry,
// which popViewController never removes because it needs two entries.
NavigationController::NavigationController(ViewController *root, QObject *parent)
    : ViewController(parent)
{
    if (root) {
        addChild(root);
        m_stack.append(root);
    }
}

NavigationController::~NavigationController() = default;

// Screens pushed before this runs were only recorded; here just the top one's view is moved into
// the content and shown, and lower screens get their views when they are popped to. The filter on
// the view re-lays out bar and content on resize, show and direction change.
QWidget *NavigationController::loadView()
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("navigationController"));
    m_content = new QWidget(view);
    m_content->setObjectName(QStringLiteral("navigationContent"));
    m_bar = new NavigationBar(view);
    view->installEventFilter(this);
    attachTo(m_content);
    if (ViewController *top = topViewController()) {
        QWidget *topView = top->view();
        topView->setParent(m_content);
        topView->show();
        m_bar->setItem(&top->navigationItem());
    }
    return view;
}

NavigationBar *NavigationController::navigationBar()
{
    // The bar exists before the top screen's view loads, which may ask for it.
    if (!m_bar) {
        view();
    }
    return m_bar;
}

// Before load, storing the flag is enough: layoutContent reads it once the view is resized or
// shown.
void NavigationController::setNavigationBarHidden(bool hidden)
{
    m_barHidden = hidden;
    if (isViewLoaded()) {
        layoutContent();
    }
}

// Only the top screen is reported for appearance; an empty stack reports none.
QList<ViewController *> NavigationController::childrenForAppearance() const
{
    if (ViewController *top = topViewController()) {
        return {top};
    }
    return {};
}

bool NavigationController::isShowing() const
{
    return isAppeared() && isViewLoaded();
}

// The bar keeps its full height (status-bar inset plus 44) even when hidden, but the content
// starts at barHeight, which is 0 when hidden. Example: inset 20 in an 800-high view gives a
// 64-high bar and content from y 64, 736 high. Every loaded view in the stack is resized too, so
// lower screens already fit when popped to.
void NavigationController::layoutContent()
{
    QWidget *view = this->view();
    const int top = safeAreaInsets().top();
    m_bar->setTopInset(top);
    m_bar->setVisible(!m_barHidden);
    const int barHeight = m_barHidden ? 0 : m_bar->preferredHeight();
    m_bar->setGeometry(0, 0, view->width(), m_bar->preferredHeight());
    m_content->setGeometry(0, barHeight, view->width(), view->height() - barHeight);
    for (ViewController *controller : m_stack) {
        if (controller->isViewLoaded()) {
            controller->view()->setGeometry(m_content->rect());
        }
    }
    if (m_transition) {
        m_transition->setGeometry(m_content->rect());
    }
}

// During a transition Escape is taken as handled without starting a second pop; at the root
// popViewController returns false, so the key goes on unhandled.
bool NavigationController::goBack()
{
    if (ViewController::goBack()) {
        return true;
    }
    if (!m_interactivePopEnabled) {
        return false;
    }
    return isTransitioning() || popViewController(true);
}

QWidget *NavigationController::focusTarget()
{
    ViewController *top = topViewController();
    QWidget *target = top ? top->focusTarget() : nullptr;
    return target ? target : ViewController::focusTarget();
}

// Null, duplicate and mid-transition pushes are ignored. Before load the screen is only recorded.
// Onto an empty stack it shows directly with no slide; otherwise it slides, animated only when
// asked and showing.
void NavigationController::pushViewController(ViewController *controller, bool animated)
{
    if (!controller || m_stack.contains(controller) || isTransitioning()) {
        return;
    }
    ViewController *from = topViewController();
    addChild(controller);
    m_stack.append(controller);
    if (!isViewLoaded()) {
        return;
    }
    QWidget *view = controller->view();
    view->setParent(m_content);
    view->setGeometry(m_content->rect());
    m_bar->setItem(&controller->navigationItem());
    if (!from) {
        view->show();
        if (isShowing()) {
            controller->beginAppearanceTransition(true, false);
            controller->endAppearanceTransition();
        }
        focusWindowFront();
        return;
    }
    transition(from, controller, Direction::push, animated && isShowing(), [] {});
}

// The top comes off the stack first so topViewController names the destination. The popped screen
// is removed and deleted only after the transition's complete step, which still hides its view.
bool NavigationController::popViewController(bool animated)
{
    if (m_stack.size() < 2 || isTransitioning()) {
        return false;
    }
    ViewController *from = m_stack.takeLast();
    ViewController *to = topViewController();
    if (!isViewLoaded()) {
        from->removeFromParent();
        from->deleteLater();
        return true;
    }
    QWidget *toView = to->view();
    toView->setParent(m_content);
    toView->setGeometry(m_content->rect());
    m_bar->setItem(&to->navigationItem());
    transition(from, to, Direction::pop, animated && isShowing(), [from] {
        from->removeFromParent();
        from->deleteLater();
    });
    return true;
}

// Screens between root and top go without any slide, leaving root and top, so one pop slides from
// top straight to root. With a single screen the pop refuses and nothing changes.
void NavigationController::popToRootViewController(bool animated)
{
    while (m_stack.size() > 2) {
        ViewController *middle = m_stack.takeAt(m_stack.size() - 2);
        middle->removeFromParent();
        middle->deleteLater();
    }
    popViewController(animated);
}

// The showing flag captured here decides both the begin and the end appearance calls, so they stay
// paired. complete hides the old view, shows the new one, moves focus, runs finished (the pop's
// deletion) and then emits didShow.
void NavigationController::transition(ViewController *from, ViewController *to, Direction direction,
                                      bool animated, std::function<void()> finished)
{
    const bool showing = isShowing();
    if (showing) {
        from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    const auto complete = [this, from, to, showing, animated, finished = std::move(finished)] {
        from->view()->hide();
        to->view()->show();
        if (showing) {
            from->endAppearanceTransition();
            to->endAppearanceTransition();
        }
        focusWindowFront();
        finished();
        emit didShow(to, animated);
    };
    if (!animated) {
        complete();
        return;
    }
    // Both screens as pictures: the one above slides over the one below.
    to->view()->show();
    const bool push = direction == Direction::push;
    // A push puts the old screen below and the new above; a pop swaps them, so the same picture
    // runs backwards. Example: a pop at animator progress 0.25 sets slide progress 0.75.
    const QPixmap below = (push ? from : to)->view()->grab();
    const QPixmap above = (push ? to : from)->view()->grab();
    from->view()->hide();
    to->view()->hide();
    m_transition = new SlideTransition(m_content, below, above);
    m_transition->setProgress(push ? 0.0 : 1.0);
    Animator::Spec spec;
    spec.duration = transitionSeconds;
    spec.curve = TimingCurve::easeOut();
    Animator::shared().animate(
        spec, m_transition,
        [this, push](qreal progress) { m_transition->setProgress(push ? progress : 1.0 - progress); },
        [this, complete](bool) {
            // Clearing m_transition before complete lets pushes and pops from didShow handlers go
            // through.
            m_transition->deleteLater();
            m_transition = nullptr;
            complete();
        });
}

// Needs at least two screens, which edgeSwipePressed checks. Builds a pop's picture at progress 1
// (the top screen fully covering) while leaving the stack alone; only a completed
// finishInteractivePop changes it.
void NavigationController::startInteractivePop()
{
    ViewController *from = topViewController();
    ViewController *to = m_stack.at(m_stack.size() - 2);
    from->beginAppearanceTransition(false, true);
    to->beginAppearanceTransition(true, true);
    QWidget *toView = to->view();
    toView->setParent(m_content);
    toView->setGeometry(m_content->rect());
    toView->show();
    m_transition = new SlideTransition(m_content, toView->grab(), from->view()->grab());
    m_transition->setProgress(1.0);
    toView->hide();
    from->view()->hide();
}

// A cancelled drag issues reversed begin calls before the ends, so each screen finishes in the
// state it started.
void NavigationController::finishInteractivePop(bool completes)
{
    ViewController *from = topViewController();
    ViewController *to = m_stack.at(m_stack.size() - 2);
    if (!completes) {
        // The drag gives up: the screens go back to how they were.
        from->beginAppearanceTransition(true, true);
        to->beginAppearanceTransition(false, true);
    }
    const double start = m_transition->progress();
    const double target = completes ? 0.0 : 1.0;
    Animator::Spec spec;
    // The duration scales with the distance left: completing from progress 0.3 takes 0.35 × 0.3 =
    // 0.105 seconds.
    spec.duration = transitionSeconds * std::abs(start - target);
    spec.curve = TimingCurve::easeOut();
    Animator::shared().animate(
        spec, m_transition,
        [this, start, target](qreal progress) {
            m_transition->setProgress(start + (target - start) * progress);
        },
        [this, from, to, completes](bool) {
            m_transition->deleteLater();
            m_transition = nullptr;
            (completes ? to : from)->view()->show();
            from->endAppearanceTransition();
            to->endAppearanceTransition();
            if (completes) {
                m_stack.removeLast();
                m_bar->setItem(&to->navigationItem());
                from->removeFromParent();
                from->deleteLater();
            }
            focusWindowFront();
            if (completes) {
                emit didShow(to, true);
            }
        });
}

// Never consumes an event.
bool NavigationController::eventFilter(QObject *watched, QEvent *event)
{
    if (isViewLoaded() && watched == view()) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
            event->type() == QEvent::LayoutDirectionChange) {
            layoutContent();
        }
        return false;
    }
    return false;
}

// The distance is measured from the leading side: in right-to-left, 400 wide, a press at x 390 is
// 10 from the edge, within 20. Start point and time are kept for travel and speed.
bool NavigationController::edgeSwipePressed(const QPoint &point, quint64 timestamp)
{
    // Presses anywhere in the content, as long as they start at the edge.
    const int fromEdge =
        m_content->layoutDirection() == Qt::RightToLeft ? m_content->width() - point.x() : point.x();
    m_edgeDragArmed = isShowing() && !presentedViewController() && fromEdge <= edgeWidth &&
                      m_interactivePopEnabled && !isTransitioning() && m_stack.size() > 1 &&
                      interactivePopShouldBegin();
    m_edgeDragging = false;
    m_edgeDragStart = point;
    m_edgeDragLastX = point.x();
    m_edgeDragLastTime = timestamp;
    return m_edgeDragArmed;
}

EdgeSwipeArea::Swipe NavigationController::edgeSwipeMoved(const QPoint &point, quint64 timestamp)
{
    if (!m_edgeDragArmed) {
        return Swipe::refused;
    }
    const int sign = m_content->layoutDirection() == Qt::RightToLeft ? -1 : 1;
    // Positive travel means moving away from the leading edge.
    const int travelled = sign * (point.x() - m_edgeDragStart.x());
    // A drag gone towards the edge it started at is never a swipe back.
    if (!m_edgeDragging && travelled < 0 &&
        (point - m_edgeDragStart).manhattanLength() >= QApplication::startDragDistance()) {
        m_edgeDragArmed = false;
        return Swipe::refused;
    }
    // Only horizontal travel past the drag distance starts the pop; until then the result is
    // mayStart.
    if (!m_edgeDragging && travelled > QApplication::startDragDistance()) {
        m_edgeDragging = true;
        startInteractivePop();
    }
    if (m_edgeDragging && m_transition) {
        // Speeds come from the events' own times, so a replayed drag behaves the same.
        m_edgeDragSpeed = sign * (point.x() - m_edgeDragLastX) * 1000.0 /
                          double(std::max<quint64>(1, timestamp - m_edgeDragLastTime));
        m_edgeDragLastX = point.x();
        m_edgeDragLastTime = timestamp;
        // Example: 100 points travelled across 400 gives progress 0.75.
        m_transition->setProgress(1.0 - std::clamp(double(travelled) / m_content->width(), 0.0, 1.0));
    }
    return m_edgeDragging ? Swipe::started : Swipe::mayStart;
}

void NavigationController::edgeSwipeEnded()
{
    const bool wasDragging = m_edgeDragging;
    m_edgeDragArmed = false;
    m_edgeDragging = false;
    if (wasDragging && m_transition) {
        // Completes past halfway or on a quick last move: 120 of 400 leaves progress 0.7, yet 10
        // points in 20 ms is 500 a second, above 300, so it pops. An armed press that never
        // dragged just resets.
        finishInteractivePop(m_transition->progress() < 0.5 || m_edgeDragSpeed > flickSpeed);
    }
}
