#pragma once

#include "Platform/UI/Animation/PressAnimation.h"

#include <QColor>
#include <QWidget>

// An on/off switch: a pill whose round thumb slides to the trailing end when on.
// A tap flips it with an animation and reports the new position; setting the position
// in code reports nothing, as on the phone, so a settings row can show a stored value
// without running the row's action. It takes no focus, so a tap ends no editing.
//
// A switch given the press animation shrinks and fades while a finger is on it, as a
// screen's buttons do: dragging off or a cancelled touch lets go, dragging back on
// presses again.
class Switch : public QWidget
{
    Q_OBJECT

public:
    explicit Switch(QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on, bool animated = false);

    // The track when on, the track when off, and the thumb.
    void setOnTintColor(const QColor &color);
    void setOffTintColor(const QColor &color);
    void setThumbColor(const QColor &color);

    // None until asked for, as on the phone.
    void setPressAnimated(bool animated) { m_pressAnimated = animated; }
    qreal pressScale() const { return m_press.scale(); }
    qreal pressAlpha() const { return m_press.alpha(); }

    // Where the thumb is drawn, for tests.
    QRectF thumbRect() const;
    QSize sizeHint() const override;

signals:
    // Only after a tap.
    void toggled(bool on);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF trackRect() const;

    bool m_on = false;
    qreal m_progress = 0.0; // 0 off, 1 on; in between while the thumb slides
    int m_animation = 0;
    // The phone's dark switch until the app sets its own.
    QColor m_onTint{0x30, 0xD1, 0x58};
    QColor m_offTint{0x78, 0x78, 0x80, 82};
    QColor m_thumb{Qt::white};
    bool m_pressAnimated = false;
    PressAnimation m_press{this};
};
