/*
 * Builds and drives the pop-up. viewDidLoad makes the backdrop, then the blurred container with
 * its optional handle and the content, and parks the container just below the screen. Each
 * transition pins the container to its shown place and either slides it or fades and grows it, and
 * closing runs the same steps in reverse. The event filter watches the backdrop for taps and the
 * container for resizes, which redraw its rounded clip, and for hiding, which cancels a drag.
 * Drags arrive through the SheetRole calls, move the container and fade the backdrop, and on
 * release either dismiss the pop-up or spring it back; m_transitionRunning keeps drag handling
 * away from the container while a transition runs.
 */
#include "PopupViewController.h"

#include "Common/Extension/AppColors.h"
#include "Platform/UI/Animation/AnimationGroup.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Effects/DimmingView.h"
#include "Platform/UI/Effects/ScaleFadeEffect.h"
#include "Platform/UI/Layout/AnchorLayout.h"

#include <QMouseEvent>
#include <QPainterPath>

namespace {

// Builds a target that carries only the alpha.
ViewAnimation::Target toAlpha(qreal alpha)
{
    ViewAnimation::Target target;
    target.alpha = alpha;
    return target;
}

// Builds a target that carries only the translation.
ViewAnimation::Target toTranslation(const QPointF &translation)
{
    ViewAnimation::Target target;
    target.translation = translation;
    return target;
}

// One timing serves every transition. When animated is false the duration is 0, so an unanimated
// presentation takes the same path and still reaches its completion.
Animator::Spec transitionTiming(bool animated)
{
    Animator::Spec timing;
    timing.duration = animated ? PopupViewController::transitionSeconds : 0.0;
    timing.curve = TimingCurve::easeOut();
    return timing;
}

} // namespace

// Only the content's view is kept in m_content; the content controller itself becomes a child
// through addChild.
PopupViewController::PopupViewController(ViewController *content, std::optional<QSizeF> size,
                                         FNMPopupStyle style, FNMPopupAnimationStyle animationStyle,
                                         bool shouldDismissOnSwipe, bool shouldClipsToBounds)
    : m_content(content->view())
    , m_shouldDismissOnSwipe(shouldDismissOnSwipe)
    , m_shouldClipsToBounds(shouldClipsToBounds)
    , m_style(style)
    , m_size(size)
    , m_animationStyle(animationStyle)
{
    ViewController::setModalPresentationStyle(PresentationStyle::custom);
    addChild(content);
}

PopupViewController::Look &PopupViewController::look()
{
    // One Look is shared by every pop-up and created on first use. viewDidLoad reads the backdrop
    // colour and material once per pop-up, while clipContainer reads the corner radius again at
    // each resize.
    static Look shared;
    return shared;
}

void PopupViewController::setModalPresentationStyle(PresentationStyle)
{
    ViewController::setModalPresentationStyle(PresentationStyle::custom);
}

bool PopupViewController::extendsBelowScreen() const
{
    // Only a sheet that slides is pinned below the screen; a faded-in sheet ends at the
    // screen's bottom edge with its content, so no empty band shows under the content.
    return m_style == FNMPopupStyle::bottomSheet && m_shouldDismissOnSwipe &&
           m_animationStyle == FNMPopupAnimationStyle::slideUp;
}

void PopupViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    QWidget *root = view();
    root->setObjectName(QStringLiteral("popup"));
    const Look &look = this->look();

    // The dimming view also keeps the keyboard from the screens under the pop-up.
    m_backdrop = new DimmingView(root, look.backdrop);
    m_backdrop->setObjectName(QStringLiteral("popupBackdrop"));
    // The filter turns a press and release on the backdrop into a tap; see eventFilter.
    m_backdrop->installEventFilter(this);

    m_container = new QWidget(root);
    m_container->setObjectName(QStringLiteral("popupContainer"));
    // Resizes reshape the clip.
    m_container->installEventFilter(this);
    // Only a swipeable pop-up hands its container to attachTo from SheetRole.
    if (m_shouldDismissOnSwipe) {
        attachTo(m_container);
    }
    auto *inside = new AnchorLayout(m_container);
    auto *blur = new BlurView(look.material, m_container);
    // The blur fills the whole container, so the clip set in clipContainer gives the blur its
    // shape.
    inside->pin(blur)
        .top(Anchor::parent().top)
        .bottom(Anchor::parent().bottom)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing);
    if (m_shouldDismissOnSwipe) {
        BoxLook bar;
        bar.background = AppColors::secondaryTextColor();
        // A radius of half the 4-point height rounds both ends of the 34 by 4 bar.
        bar.cornerRadius = handleSize.height() / 2.0;
        m_handle = new BoxView(bar, m_container);
        m_handle->setObjectName(QStringLiteral("popupHandle"));
        inside->pin(m_handle)
            .width(handleSize.width())
            .height(handleSize.height())
            .centerX(Anchor::parent().centerX)
            .top(Anchor::parent().top + handleTop);
    }

    // Moving the content's view into the container hides it, as reparenting does in Qt, so it is
    // shown again.
    m_content->setParent(m_container);
    m_content->show();
    AnchorLayout::Pin content = inside->pin(m_content);
    content.leading(Anchor::parent().leading).trailing(Anchor::parent().trailing);
    // A centred card is exactly as tall as its content. A sheet's content starts under the handle,
    // 10 + 4 + 5 = 19 points from the top, or at the top when there is no handle. In a sheet that
    // reaches below the screen it ends 300 points above the container's bottom.
    if (m_style == FNMPopupStyle::center) {
        content.top(Anchor::parent().top).bottom(Anchor::parent().bottom);
    } else {
        content.top(m_handle ? Anchor::of(m_handle).bottom + handleContentGap : Anchor::parent().top)
            .bottom(Anchor::parent().bottom - (extendsBelowScreen() ? sheetExtension : 0));
    }
    // The content is pinned to the container on all four sides, so the container takes its size
    // from the content, fixed or not.
    if (m_size) {
        content.width(m_size->width()).height(m_size->height());
    }

    m_layout = new AnchorLayout(root);
    // The outer layout starts with the container parked below the screen, so nothing shows before
    // the presenting transition pins it to its place.
    pinContainer(Placement::parked);
}

// Pins the container on the outer layout. Parked puts its top on the screen's bottom edge in both
// styles. Shown puts a sheet's bottom on the screen's bottom and centres a card.
void PopupViewController::pinContainer(Placement placement)
{
    AnchorLayout::Pin container = m_layout->pin(m_container);
    const bool parked = placement == Placement::parked;
    if (m_style == FNMPopupStyle::bottomSheet) {
        container.leading(Anchor::parent().leading).trailing(Anchor::parent().trailing);
        if (parked) {
            container.top(Anchor::parent().bottom);
        } else {
            // A sheet that reaches below the screen sits 300 points lower. Its content stops 300
            // points above the container's bottom, so the content still ends at the screen's edge.
            container.bottom(Anchor::parent().bottom + (extendsBelowScreen() ? sheetExtension : 0));
        }
    } else {
        container.centerX(Anchor::parent().centerX);
        if (parked) {
            container.top(Anchor::parent().bottom);
        } else {
            container.centerY(Anchor::parent().centerY);
        }
    }
}

void PopupViewController::clipContainer()
{
    // Without clipping, any mask set earlier is removed.
    if (!m_shouldClipsToBounds) {
        m_container->clearMask();
        return;
    }
    // For a sheet the outline is stretched one radius past the bottom, for example 24 points with
    // the default look.
    const qreal radius = look().cornerRadius;
    QRectF outline = m_container->rect();
    if (m_style == FNMPopupStyle::bottomSheet) {
        // The bottom corners lie out of the clip, so only the top two are round.
        outline.adjust(0, 0, 0, radius);
    }
    QPainterPath corners;
    corners.addRoundedRect(outline, radius, radius);
    // The mask is a polygon made from the rounded path. Its curves become straight segments, and a
    // widget mask draws them without antialiasing.
    m_container->setMask(QRegion(corners.toFillPolygon().toPolygon()));
}

void PopupViewController::animateCustomTransition(bool presenting, bool animated, std::function<void()> done)
{
    // Loads the view first, so the backdrop and the container exist before the animations touch
    // them.
    view();
    m_isPresenting = presenting;
    m_transitionRunning = true;
    // The completion can run after the controller is gone. The guarded pointer then skips clearing
    // the flag, but done still runs.
    QPointer<PopupViewController> self(this);
    auto finished = [self, done = std::move(done)] {
        if (self) {
            self->m_transitionRunning = false;
        }
        done();
    };
    if (m_animationStyle == FNMPopupAnimationStyle::fadeIn) {
        fade(presenting, animated, std::move(finished));
    } else {
        slide(presenting, animated, std::move(finished));
    }
}

void PopupViewController::slide(bool presenting, bool animated, std::function<void()> done)
{
    QWidget *root = view();
    // done runs from the group's completion, which is fed by the completions added below; the bool
    // it receives is dropped.
    AnimationGroup group(nullptr, [done = std::move(done)](bool) { done(); });
    if (presenting) {
        pinContainer(Placement::shown);
        m_layout->activate();
        // The container starts with its top on the screen's bottom edge and rises to its place.
        const qreal below = root->height() - m_container->y();
        ViewAnimation::setTranslation(m_container, QPointF(0, below));
        ViewAnimation::setAlpha(m_backdrop, 0.0);
        ViewAnimation::animate(m_container, toTranslation(QPointF()), transitionTiming(animated),
                               group.add());
        ViewAnimation::animate(m_backdrop, toAlpha(1.0), transitionTiming(animated), group.add());
    } else {
        // Wherever a drag left it, the container goes down until its top meets the bottom edge.
        const qreal laidOutTop = m_container->y() - ViewAnimation::translation(m_container).y();
        ViewAnimation::animate(m_container, toTranslation(QPointF(0, root->height() - laidOutTop)),
                               transitionTiming(animated), group.add());
        ViewAnimation::animate(m_backdrop, toAlpha(0.0), transitionTiming(animated), group.add());
    }
}

void PopupViewController::fade(bool presenting, bool animated, std::function<void()> done)
{
    AnimationGroup group(nullptr, [done = std::move(done)](bool) { done(); });
    if (presenting) {
        pinContainer(Placement::shown);
        m_layout->activate();
        ViewAnimation::setAlpha(m_backdrop, 0.0);
        // The effect draws the container at the given opacity and scale. Both follow the progress,
        // so at 0.5 the opacity is 0.5 and the scale is 0.95 + 0.05 × 0.5 = 0.975.
        auto *zoom = new ScaleFadeEffect;
        zoom->setOpacity(0.0);
        zoom->setScale(fadeInStartScale);
        m_container->setGraphicsEffect(zoom);
        QPointer<ScaleFadeEffect> guarded(zoom);
        Animator::shared().animate(
            transitionTiming(animated), zoom,
            [guarded](qreal progress) {
                guarded->setOpacity(progress);
                guarded->setScale(fadeInStartScale + (1.0 - fadeInStartScale) * progress);
            },
            [container = m_container, completion = group.add()](bool finished) {
                // At full size and opacity the container needs no effect any more.
                if (container) {
                    container->setGraphicsEffect(nullptr);
                }
                completion(finished);
            });
        ViewAnimation::animate(m_backdrop, toAlpha(1.0), transitionTiming(animated), group.add());
    } else {
        // Closing a faded pop-up only fades it out; it does not shrink and stays in its place.
        ViewAnimation::animate(m_container, toAlpha(0.0), transitionTiming(animated), group.add());
        ViewAnimation::animate(m_backdrop, toAlpha(0.0), transitionTiming(animated), group.add());
    }
}

void PopupViewController::backgroundTapRecognized()
{
    // This is true by default; an owner can turn it off through setShouldDismissOnBackgroundTap.
    if (m_shouldDismissOnBackgroundTap) {
        dismiss(true);
    }
}

bool PopupViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_backdrop) {
        // The backdrop takes every press itself; a press and release on it make a tap.
        if (event->type() == QEvent::MouseButtonPress) {
            m_backdropPressed = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_backdropPressed) {
            m_backdropPressed = false;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // A release that lands outside the backdrop, after the pointer moved off it, is no
            // tap.
            if (m_backdrop->rect().contains(mouse->position().toPoint())) {
                backgroundTapRecognized();
            }
        }
        // Returning false lets the backdrop handle every event too; the filter only listens.
        return false;
    }
    if (watched != m_container) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Resize:
        // The mask depends on the container's size, so each resize makes it anew.
        clipContainer();
        return false;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        // The release may never come when the pop-up goes or another window takes over:
        // the pan is cancelled.
        cancelPan();
        return false;
    default:
        return false;
    }
}

void PopupViewController::beginDrag(const QPointF &globalStart, quint64 timestamp)
{
    m_panning = true;
    m_dragStartGlobal = globalStart;
    // The velocity is measured from global positions and their timestamps.
    m_dragVelocity.begin(globalStart, timestamp);
    panBegan();
}

void PopupViewController::dragTo(const QPointF &globalPosition, quint64 timestamp)
{
    if (!m_panning) {
        return;
    }
    m_dragVelocity.add(globalPosition, timestamp);
    // The pan is measured from the drag's start in global coordinates, so it stays right while the
    // container itself moves under the finger.
    panChanged(globalPosition - m_dragStartGlobal);
}

void PopupViewController::endDrag(const QPointF &globalPosition, quint64 timestamp)
{
    // The last position is applied first. std::exchange clears m_panning and reports whether a
    // drag was running, so a second end, or an end without a begin, does nothing.
    dragTo(globalPosition, timestamp);
    if (std::exchange(m_panning, false)) {
        // Only the vertical speed decides whether the pop-up closes.
        panEnded(m_dragVelocity.at(timestamp).y());
    }
}

void PopupViewController::cancelDrag()
{
    cancelPan();
}

void PopupViewController::cancelPan()
{
    // Only a drag that is running springs back; a cancel with no drag does nothing.
    if (std::exchange(m_panning, false)) {
        springBack();
    }
}

void PopupViewController::panBegan()
{
    m_viewTranslation = QPointF();
}

void PopupViewController::panChanged(const QPointF &translation)
{
    // The container belongs to the transition while one runs.
    if (m_transitionRunning) {
        return;
    }
    m_viewTranslation = translation;
    // m_viewTranslation keeps the undamped distance. For example, a 400-point container dragged
    // 200 down leaves the backdrop at half strength.
    const qreal y = translation.y();
    // A drag of 100 points down moves the container 100, while 100 points up moves it only 25.
    ViewAnimation::setTranslation(m_container, QPointF(0, y >= 0 ? y : y * upwardDragDamping));
    // From the undamped distance; drags up give more than 1, which counts as 1.
    ViewAnimation::setAlpha(m_backdrop, 1.0 - y / m_container->height());
}

void PopupViewController::panEnded(qreal velocity)
{
    if (m_transitionRunning) {
        return;
    }
    // For example, a 400-point container closes once it is dragged 200 down, or when it is let go
    // at 800 points a second or faster at any distance. An upward drag has a negative distance, so
    // it can close the pop-up only by speed.
    if (m_viewTranslation.y() >= m_container->height() * closingDragShare || velocity >= closingSpeed) {
        dismiss(true);
    } else {
        springBack();
    }
}

void PopupViewController::springBack()
{
    // Nothing happens while a transition runs, since the transition owns the container then.
    if (m_transitionRunning) {
        return;
    }
    // The spring back is always animated, for 0.2 seconds, whatever the last transition used, and
    // needs no completion.
    const Animator::Spec timing = transitionTiming(true);
    ViewAnimation::animate(m_container, toTranslation(QPointF()), timing);
    ViewAnimation::animate(m_backdrop, toAlpha(1.0), timing);
}
