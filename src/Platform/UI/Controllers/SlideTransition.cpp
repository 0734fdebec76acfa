#include "SlideTransition.h"

#include <QPainter>

namespace {

// The lower screen moves a third of the way while the upper one slides over it.
constexpr double parallax = 0.3;
constexpr int maximumShade = 40;

} // namespace

SlideTransition::SlideTransition(QWidget *parent, const QPixmap &below, const QPixmap &above)
    : QWidget(parent)
    , m_below(below)
    , m_above(above)
{
    setObjectName(QStringLiteral("slideTransition"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    show();
    raise();
}

void SlideTransition::setProgress(double progress)
{
    m_progress = progress;
    update();
}

void SlideTransition::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int width = this->width();
    // The upper screen comes in from the trailing side: the right, or the left when mirrored.
    const int sign = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const int aboveX = sign * int(width * (1.0 - m_progress));
    const int belowX = -sign * int(width * parallax * m_progress);
    painter.drawPixmap(belowX, 0, m_below);
    painter.fillRect(rect(), QColor(0, 0, 0, int(maximumShade * m_progress)));
    painter.drawPixmap(aboveX, 0, m_above);
}
