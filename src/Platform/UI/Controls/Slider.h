#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <optional>

// A horizontal slider over a range of floats. The user drags its thumb; every change
// of the shown value during the drag is reported at once. The values a drag picks can
// snap to whole multiples of an interval. Under a right-to-left layout the minimum
// sits at the right. Setting the value in code reports nothing, as on the phone.
class Slider : public QWidget
{
    Q_OBJECT

public:
    explicit Slider(QWidget *parent = nullptr);

    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    void setRange(float minimum, float maximum);
    float value() const { return m_value; }
    // Kept within the range; not snapped.
    void setValue(float value);

    // A drag picks whole multiples of interval (halves round away from zero); 0 lets
    // every value through.
    void setSnapInterval(float interval);
    float snapInterval() const { return m_interval; }
    // The value a drag shows for a raw value: snapped, then kept within the range.
    float snappedValue(float raw) const;

    // A null image draws the round thumb in the thumb colour.
    void setThumbImage(const QImage &image);
    void setThumbColor(const QColor &color);
    // The track on the minimum's side of the thumb, and on the maximum's.
    void setMinimumTrackColor(const QColor &color);
    void setMaximumTrackColor(const QColor &color);

    // Where the thumb is drawn, for drags in tests.
    QRectF thumbRect() const;
    QSize sizeHint() const override;

signals:
    void valueChanged(float value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSizeF thumbSize() const;
    qreal thumbCentre(float value) const;
    float valueAt(qreal thumbCentre) const;

    float m_minimum = 0.0F;
    float m_maximum = 1.0F;
    float m_value = 0.0F;
    float m_interval = 0.0F;
    QImage m_thumbImage;
    // The phone's dark slider until the app sets its own.
    QColor m_thumbColor{Qt::white};
    QColor m_minimumTrack{0x0A, 0x84, 0xFF};
    QColor m_maximumTrack{0x78, 0x78, 0x80, 82};
    // While dragging: how far the pointer sits from the thumb's centre.
    std::optional<qreal> m_grabOffset;
};
