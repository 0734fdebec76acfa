#pragma once

#include "Animator.h"

#include <QPointF>
#include <optional>

class QWidget;

// A widget's alpha and translation, as the phone has them on every view, set at once
// or animated through the Animator (see ViewLayer for how they reach the widget).
namespace ViewAnimation {

// Setting a property at once also stops the animations running on it from writing it.
void setAlpha(QWidget *widget, qreal alpha);
qreal alpha(const QWidget *widget);
void setTranslation(QWidget *widget, const QPointF &translation);
QPointF translation(const QWidget *widget);

// The values an animation ends at; a property without a value is left alone.
struct Target
{
    std::optional<qreal> alpha;
    std::optional<QPointF> translation;
};

// Animates from the current values to the target. The newest animation of a property
// drives it; an older one still runs to its end and completes, but no longer writes
// that property. completion runs while the widget lives. Returns the animation's id.
int animate(QWidget *widget, const Target &target, const Animator::Spec &timing,
            Animator::Completion completion = {});

} // namespace ViewAnimation
