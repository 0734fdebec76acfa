/*
 * Sets or animates a widget's alpha and translation through its ViewLayer, created on first use.
 * Each animation takes a turn for every property it targets and writes that property only while
 * the layer still accepts that turn. A later animate or a direct set therefore silences it, while
 * it keeps running to its completion.
 */
#include "ViewAnimation.h"

#include "ViewLayer.h"

#include <QWidget>

namespace ViewAnimation {

void setAlpha(QWidget *widget, qreal alpha)
{
    ViewLayer &layer = ViewLayer::of(widget);
    layer.takeOverAlpha();
    layer.setAlpha(alpha);
}

qreal alpha(const QWidget *widget)
{
    const ViewLayer *layer = ViewLayer::find(widget);
    // A widget never given a layer reads as fully opaque, without a layer being made for it.
    return layer ? layer->alpha() : 1.0;
}

void setTranslation(QWidget *widget, const QPointF &translation)
{
    ViewLayer &layer = ViewLayer::of(widget);
    layer.takeOverTranslation();
    layer.setTranslation(translation);
}

QPointF translation(const QWidget *widget)
{
    const ViewLayer *layer = ViewLayer::find(widget);
    return layer ? layer->translation() : QPointF();
}

int animate(QWidget *widget, const Target &target, const Animator::Spec &timing,
            Animator::Completion completion)
{
    ViewLayer &layer = ViewLayer::of(widget);
    const qreal fromAlpha = layer.alpha();
    const QPointF fromTranslation = layer.translation();
    // Turns are taken only for targeted properties, so animating alpha alone leaves a running
    // translation animation in charge of the translation.
    const int alphaTurn = target.alpha ? layer.takeOverAlpha() : 0;
    const int translationTurn = target.translation ? layer.takeOverTranslation() : 0;

    // The layer is the context: it lives exactly as long as the widget.
    return Animator::shared().animate(
        timing, &layer,
        [&layer, target, fromAlpha, fromTranslation, alphaTurn, translationTurn](qreal progress) {
            if (target.alpha && layer.drivesAlpha(alphaTurn)) {
                layer.setAlpha(fromAlpha + (*target.alpha - fromAlpha) * progress);
            }
            if (target.translation && layer.drivesTranslation(translationTurn)) {
                layer.setTranslation(fromTranslation + (*target.translation - fromTranslation) * progress);
            }
        },
        std::move(completion));
}

} // namespace ViewAnimation
