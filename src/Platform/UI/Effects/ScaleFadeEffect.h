#pragma once

#include <QGraphicsEffect>

// Draws a widget, children and all, scaled about its centre and faded: the phone's
// scale transform together with its alpha, for views that zoom in as they appear. It
// is a graphics effect, so it replaces the alpha that ViewAnimation gives the widget
// while it is set.
class ScaleFadeEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit ScaleFadeEffect(QObject *parent = nullptr);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);

protected:
    void draw(QPainter *painter) override;

private:
    qreal m_scale = 1.0;
    qreal m_opacity = 1.0;
};
