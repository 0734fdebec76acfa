/*
 * Paints a vertical gradient at the top of a scroll viewport, from the backdrop colour to clear;
 * ScrollView moves it and sets its strength through follow on each offset change.
 */
#include "ScrollEdgeFade.h"

#include "ScrollViewport.h"

#include <QLinearGradient>
#include <QPainter>

ScrollEdgeFade::ScrollEdgeFade(ScrollViewport *viewport)
    : QWidget(viewport)
    , m_viewport(viewport)
{
    setObjectName(QStringLiteral("scrollEdgeFade"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ScrollEdgeFade::follow(int top, qreal scrolled)
{
    // Example: 12 points scrolled over a 24-point fade give 0.5; a negative scroll gives 0.
    const qreal strength = std::clamp(scrolled / fadeHeight, 0.0, 1.0);
    setGeometry(0, top, parentWidget()->width(), fadeHeight);
    if (strength != m_strength) {
        m_strength = strength;
        update();
    }
    // Without a valid backdrop it stays hidden at any strength.
    setVisible(m_strength > 0.0 && m_viewport->backdrop().isValid());
    raise();
}

void ScrollEdgeFade::paintEvent(QPaintEvent *)
{
    QColor solid = m_viewport->backdrop();
    // The strength scales the backdrop's own alpha.
    solid.setAlphaF(solid.alphaF() * m_strength);
    QColor clear = solid;
    clear.setAlpha(0);
    QLinearGradient gradient(0.0, 0.0, 0.0, height());
    gradient.setColorAt(0.0, solid);
    gradient.setColorAt(1.0, clear);
    QPainter(this).fillRect(rect(), gradient);
}
