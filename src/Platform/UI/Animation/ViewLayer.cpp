/*
 * Keeps a widget's alpha and translation in a child QObject of that widget, found again through
 * findChild. Alpha lives in a QGraphicsOpacityEffect, removed at full opacity. Translation is an
 * offset on a base position, and an event filter takes any move the layer did not make as the new
 * base and reapplies the offset.
 */
#include "ViewLayer.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QWidget>
#include <algorithm>

namespace {

// Below this alpha a phone view takes no touches.
constexpr qreal touchableAlpha = 0.01;

} // namespace

ViewLayer::ViewLayer(QWidget *widget)
    : QObject(widget)
    , m_base(widget->pos())
{
    widget->installEventFilter(this);
}

ViewLayer &ViewLayer::of(QWidget *widget)
{
    if (ViewLayer *layer = find(widget)) {
        return *layer;
    }
    // Parented to the widget, so it is deleted with it.
    return *new ViewLayer(widget);
}

ViewLayer *ViewLayer::find(const QWidget *widget)
{
    return widget->findChild<ViewLayer *>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget *ViewLayer::widget() const
{
    return static_cast<QWidget *>(parent());
}

qreal ViewLayer::alpha() const
{
    const auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget()->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void ViewLayer::setAlpha(qreal alpha)
{
    QWidget *view = widget();
    const qreal clamped = std::clamp<qreal>(alpha, 0.0, 1.0);
    if (clamped >= 1.0) {
        view->setGraphicsEffect(nullptr);
    } else {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect;
            view->setGraphicsEffect(effect);
        }
        effect->setOpacity(clamped);
    }

    const bool touchable = clamped >= touchableAlpha;
    // The flag records that the layer set the attribute, so a widget made transparent elsewhere is
    // not made touchable again when it fades back in.
    if (!touchable && !view->testAttribute(Qt::WA_TransparentForMouseEvents)) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_madeMouseTransparent = true;
    } else if (touchable && m_madeMouseTransparent) {
        view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_madeMouseTransparent = false;
    }
}

void ViewLayer::setTranslation(const QPointF &translation)
{
    // A move that happened while no move event could tell us (a hidden widget) still
    // counts as the new laid-out position.
    if (widget()->pos() != translatedPosition()) {
        m_base = widget()->pos();
    }
    m_translation = translation;
    moveToTranslatedPosition();
}

QPoint ViewLayer::translatedPosition() const
{
    // toPoint rounds: base (10, 20) with translation (2.6, -0.4) places the widget at (13, 20).
    return m_base + m_translation.toPoint();
}

void ViewLayer::moveToTranslatedPosition()
{
    // m_moving keeps the filter from taking the layer's own move as a new base.
    m_moving = true;
    widget()->move(translatedPosition());
    m_moving = false;
}

bool ViewLayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move && watched == parent() && !m_moving &&
        widget()->pos() != translatedPosition()) {
        m_base = widget()->pos();
        moveToTranslatedPosition();
    }
    return QObject::eventFilter(watched, event);
}
