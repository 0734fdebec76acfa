#pragma once

#include <QtGlobal>

class QPainter;
class QWidget;

// The look of a control under a finger: pressed, it springs to 90 % of its size and fades
// to 60 %; let go, it springs back. Its control says when it is pressed and paints itself
// through applyTo() with the scale and alpha of the moment.
class PressAnimation
{
public:
    static constexpr qreal pressedScale = 0.9;
    static constexpr qreal pressedAlpha = 0.6;

    // The animations run while `control` lives; it repaints at each step.
    explicit PressAnimation(QWidget *control);
    Q_DISABLE_COPY(PressAnimation)

    // Heads for the pressed or the resting look, unless it already does.
    void setPressed(bool pressed);

    qreal scale() const { return m_scale; }
    qreal alpha() const { return m_alpha; }
    // Scales the painter about the control's centre and multiplies its opacity by the alpha.
    void applyTo(QPainter &painter) const;

private:
    QWidget *m_control;
    bool m_pressed = false;
    qreal m_scale = 1.0;
    qreal m_alpha = 1.0;
    int m_scaleAnimation = 0;
    int m_alphaAnimation = 0;
};
