#pragma once

#include <QWidget>
#include <optional>

// An alert's rounded card, which paints its own background; a popover's card has an
// arrow on top, its tip at `arrowTipX`, in the arrow's height above the rounded part.
class AlertCard : public QWidget
{
public:
    using QWidget::QWidget;

    void setArrowTipX(int x);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::optional<int> m_arrowTipX;
};
