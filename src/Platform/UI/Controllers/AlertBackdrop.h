#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

// The window behind an alert's card, dimmed (clear behind a popover); it swallows every
// click, and a click on it runs `tapped` when there is one.
class AlertBackdrop : public QWidget
{
public:
    AlertBackdrop(QColor color, std::function<void()> tapped);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    std::function<void()> m_tapped;
};
