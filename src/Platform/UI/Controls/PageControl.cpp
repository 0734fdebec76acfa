/*
 * Paints a centred row of round dots, one per page, with the current page opaque and the rest
 * faded; it takes no mouse input. The page count and the current page are kept consistent on every
 * set, and paintEvent centres the row using the width that sizeHint gives.
 */
#include "PageControl.h"

#include <QPainter>
#include <algorithm>

namespace {

// The phone's default dots: white, the others faded.
constexpr qreal otherDotAlpha = 0.3;

} // namespace

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PageControl::setNumberOfPages(int pages)
{
    m_numberOfPages = std::max(0, pages);
    // With no pages the current page is 0, since the upper bound never drops below 0.
    m_currentPage = std::clamp(m_currentPage, 0, std::max(0, m_numberOfPages - 1));
    updateGeometry();
    update();
}

void PageControl::setCurrentPage(int page)
{
    const int clamped = std::clamp(page, 0, std::max(0, m_numberOfPages - 1));
    if (clamped != m_currentPage) {
        m_currentPage = clamped;
        update();
    }
}

QSize PageControl::sizeHint() const
{
    // Three pages give 3 × 7 + 2 × 9 = 39 points wide and 7 high.
    return {m_numberOfPages * dotSide + std::max(0, m_numberOfPages - 1) * dotSpacing, dotSide};
}

void PageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal rowWidth = sizeHint().width();
    const qreal left = (width() - rowWidth) / 2.0;
    const qreal top = (height() - dotSide) / 2.0;
    for (int page = 0; page < m_numberOfPages; ++page) {
        const int slot = layoutDirection() == Qt::RightToLeft ? m_numberOfPages - 1 - page : page;
        QColor colour(Qt::white);
        colour.setAlphaF(page == m_currentPage ? 1.0 : otherDotAlpha);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(left + slot * (dotSide + dotSpacing), top, dotSide, dotSide));
    }
}
