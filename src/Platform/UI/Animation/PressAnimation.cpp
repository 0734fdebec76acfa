/*
 * Animates a control's pressed look through the shared Animator: a spring for the scale and an
 * ease for the alpha. Each step writes one member and repaints the control, which paints through
 * applyTo. With the control as context, steps stop once it is destroyed.
 */
#include "PressAnimation.h"

#include "Animator.h"

#include <QPainter>
#include <QWidget>

namespace {

// A lively spring for the size, a plain fade for the alpha.
constexpr double pressDuration = 0.4;
constexpr qreal pressDamping = 0.3;
constexpr qreal pressVelocity = 5.0;

} // namespace

PressAnimation::PressAnimation(QWidget *control)
    : m_control(control)
{}

void PressAnimation::setPressed(bool pressed)
{
    if (pressed == m_pressed) {
        return;
    }
    m_pressed = pressed;

    Animator &animator = Animator::shared();
    // An id already ended, or 0 before the first press, matches nothing running, so cancel does
    // nothing.
    animator.cancel(m_scaleAnimation);
    animator.cancel(m_alphaAnimation);
    const auto towards = [this](qreal PressAnimation::*value, qreal target) {
        // The start value is captured now, so a release mid-press turns back from wherever the
        // scale has got to, say 0.95.
        return [this, value, from = this->*value, target](qreal progress) {
            this->*value = from + (target - from) * progress;
            m_control->update();
        };
    };
    m_scaleAnimation =
        animator.animate({pressDuration, 0.0, TimingCurve::spring(pressDamping, pressVelocity)}, m_control,
                         towards(&PressAnimation::m_scale, pressed ? pressedScale : 1.0));
    m_alphaAnimation = animator.animate({pressDuration, 0.0, TimingCurve::easeInOut()}, m_control,
                                        towards(&PressAnimation::m_alpha, pressed ? pressedAlpha : 1.0));
}

void PressAnimation::applyTo(QPainter &painter) const
{
    painter.setOpacity(painter.opacity() * m_alpha);
    // Translating to the centre, scaling and translating back scales about the centre: a 100-wide
    // control at 0.9 is drawn 90 wide, 5 pixels in from each side.
    const QPointF centre = QRectF(m_control->rect()).center();
    painter.translate(centre);
    painter.scale(m_scale, m_scale);
    painter.translate(-centre);
}
