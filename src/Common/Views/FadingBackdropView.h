#pragma once

#include <QColor>
#include <QWidget>

// A plain colour whose top `fadeHeight` points fade in from nothing. Laid under a button
// that floats over a scrolling page, it hides the page below the button and lets it
// fade out above; touches on it reach nothing below.
class FadingBackdropView : public QWidget
{
    Q_OBJECT

public:
    FadingBackdropView(const QColor &colour, qreal fadeHeight, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
    qreal m_fadeHeight;
};
