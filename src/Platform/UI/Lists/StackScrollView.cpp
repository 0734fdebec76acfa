#include "StackScrollView.h"

#include "Platform/UI/Layout/StackView.h"

#include <utility>

StackScrollView::StackScrollView(qreal stackTop, QWidget *parent)
    : ScrollView(parent)
    , m_stackView(new StackView(contentView()))
    , m_stackTop(stackTop)
{
    connect(m_stackView, &StackView::heightChanged, this, &StackScrollView::fitContent);
    fitContent();
}

void StackScrollView::pressedInside(QWidget *view)
{
    ScrollView::pressedInside(view);
    // Presses on the views of the page reach the views themselves, not the page: the
    // window's router tells of them.
    m_pressedView = nullptr;
    for (QWidget *widget = view; widget && widget != this; widget = widget->parentWidget()) {
        if (widget->parentWidget() == m_stackView) {
            m_pressedView = widget;
            m_pressedViewTop = widget->y();
            break;
        }
    }
}

void StackScrollView::userWillScroll()
{
    // The user takes over: what was pressed no longer stays where it was.
    m_pressedView = nullptr;
}

void StackScrollView::viewportDidChange()
{
    fitContent();
}

void StackScrollView::tapped(const QPointF &)
{
    emit backgroundTapped();
}

void StackScrollView::fitContent()
{
    const int stackWidth = width();
    const int stackHeight = m_stackView->heightForWidth(stackWidth);
    m_stackView->setGeometry(0, qRound(m_stackTop), stackWidth, stackHeight);
    setContentSize(QSizeF(stackWidth, m_stackTop + stackHeight));
    if (m_pressedView) {
        const int pushed = m_pressedView->y() - std::exchange(m_pressedViewTop, m_pressedView->y());
        if (pushed != 0 && !isDragging()) {
            setContentOffset(contentOffset() + QPointF(0, pushed));
        }
    }
}
