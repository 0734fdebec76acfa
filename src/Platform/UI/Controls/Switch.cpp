/*
 * Draws a pill-shaped on/off switch whose look follows m_progress, 0 for off and 1 for on: the
 * track colour blends between the two tints and the thumb slides across. setOn sets the state at
 * once and, when animated, runs a slide on the shared Animator that moves progress from where it
 * stands toward the target. A left release inside the widget toggles the switch with animation and
 * emits toggled; m_press keeps the pressed look and is cleared on a touch cancel.
 */
#include "Switch.h"

#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Window/InputRouter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The phone's switch: 51 by 31 points, the thumb 2 points inside the track.
constexpr QSizeF trackSize{51.0, 31.0};
constexpr qreal thumbInset = 2.0;
constexpr double slideSeconds = 0.25;
// A disabled switch shows faded, as on the phone.
constexpr qreal disabledOpacity = 0.5;

QColor blend(const QColor &from, const QColor &to, qreal progress)
{
    // Linear per channel in floating point, alpha included; progress 0.5 between opaque black and
    // white gives mid grey.
    const auto mix = [progress](float a, float b) { return a + (b - a) * float(progress); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

} // namespace

Switch::Switch(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("switch"));
    setFocusPolicy(Qt::NoFocus);
}

void Switch::setOn(bool on, bool animated)
{
    Animator &animator = Animator::shared();
    // A running slide is cancelled before a new one starts, so two animations never write progress
    // at once. Starting from the current progress lets a reversed tap turn the thumb back
    // mid-slide.
    if (m_animation != 0) {
        animator.cancel(m_animation);
    }
    m_on = on;
    const qreal target = on ? 1.0 : 0.0;
    if (!animated) {
        m_progress = target;
        update();
        return;
    }
    const qreal start = m_progress;
    m_animation = animator.animate(
        {slideSeconds, 0.0, TimingCurve::easeInOut()}, this,
        [this, start, target](qreal progress) {
            m_progress = start + (target - start) * progress;
            update();
        },
        [this](bool) { m_animation = 0; });
}

void Switch::setOnTintColor(const QColor &color)
{
    m_onTint = color;
    update();
}

void Switch::setOffTintColor(const QColor &color)
{
    m_offTint = color;
    update();
}

void Switch::setThumbColor(const QColor &color)
{
    m_thumb = color;
    update();
}

QRectF Switch::trackRect() const
{
    return {QPointF((width() - trackSize.width()) / 2.0, (height() - trackSize.height()) / 2.0), trackSize};
}

QRectF Switch::thumbRect() const
{
    const QRectF track = trackRect();
    const qreal diameter = track.height() - 2.0 * thumbInset;
    // With the 51 by 31 track, the thumb is 27 across and travels 51 − 27 − 4 = 20 points.
    const qreal travel = track.width() - diameter - 2.0 * thumbInset;
    const qreal offset =
        layoutDirection() == Qt::RightToLeft ? (1.0 - m_progress) * travel : m_progress * travel;
    return {track.left() + thumbInset + offset, track.top() + thumbInset, diameter, diameter};
}

QSize Switch::sizeHint() const
{
    return trackSize.toSize();
}

void Switch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (!isEnabled()) {
        painter.setOpacity(disabledOpacity);
    }
    m_press.applyTo(painter);
    const QRectF track = trackRect();
    // Progress is clamped to 0 to 1 for the blend, while thumbRect uses it as it is.
    painter.setBrush(blend(m_offTint, m_onTint, std::clamp(m_progress, 0.0, 1.0)));
    painter.drawRoundedRect(track, track.height() / 2.0, track.height() / 2.0);
    painter.setBrush(m_thumb);
    painter.drawEllipse(thumbRect());
}

bool Switch::event(QEvent *event)
{
    if (event->type() == InputRouter::touchCancel()) {
        m_press.setPressed(false);
    }
    return QWidget::event(event);
}

void Switch::mousePressEvent(QMouseEvent *event)
{
    const bool left = event->button() == Qt::LeftButton;
    // The pressed look needs both m_pressAnimated and a left press; presses with other buttons are
    // not accepted.
    m_press.setPressed(m_pressAnimated && left);
    event->setAccepted(left);
}

void Switch::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Dragging off the switch lifts the pressed look, and dragging back restores it.
        m_press.setPressed(m_pressAnimated && rect().contains(event->position().toPoint()));
    }
}

void Switch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_press.setPressed(false);
    if (!rect().contains(event->position().toPoint())) {
        return;
    }
    setOn(!m_on, true);
    // setOn has already flipped m_on, so the signal carries the new state.
    emit toggled(m_on);
}
