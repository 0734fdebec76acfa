#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

class QWidget;

// What the phone keeps for every view besides its frame: an alpha and a translation.
// Made on demand as a child object of its widget and living as long as it.
//
// Alpha is a QGraphicsOpacityEffect on the widget (so it covers the whole subtree),
// made below 1 and removed again at 1; a widget that fades must not carry another
// graphics effect. Below an alpha of 0.01 the widget, like a phone view, takes no
// touches: it becomes transparent for the mouse until it shows again.
//
// The translation moves the widget away from its laid-out position, its base. When
// anything else moves the widget (a layout placing it, a move()), that new position
// becomes the base and the translation is applied on top of it again, so layouts and
// translations never fight and a layout change keeps the offset.
class ViewLayer : public QObject
{
    Q_OBJECT

public:
    // The widget's layer, made on first use.
    static ViewLayer &of(QWidget *widget);
    // The widget's layer, or nullptr when it has none yet.
    static ViewLayer *find(const QWidget *widget);

    qreal alpha() const;
    void setAlpha(qreal alpha);

    QPointF translation() const { return m_translation; }
    void setTranslation(const QPointF &translation);

    // The latest animation of a property drives it: taking a property over returns a
    // turn, and an older animation, whose turn has passed, stops writing.
    int takeOverAlpha() { return ++m_alphaTurn; }
    bool drivesAlpha(int turn) const { return turn == m_alphaTurn; }
    int takeOverTranslation() { return ++m_translationTurn; }
    bool drivesTranslation(int turn) const { return turn == m_translationTurn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ViewLayer(QWidget *widget);

    QWidget *widget() const;
    QPoint translatedPosition() const;
    void moveToTranslatedPosition();

    QPoint m_base;
    QPointF m_translation;
    bool m_moving = false;
    bool m_madeMouseTransparent = false;
    int m_alphaTurn = 0;
    int m_translationTurn = 0;
};
