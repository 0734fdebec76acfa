/*
 * Keeps a StackView on the content surface, as wide as the view and stackTop below the content's
 * top, and sizes the content to end at the stack's bottom whenever the stack's height or the
 * view's room changes.
 */
#include "StackScrollView.h"

#include "Platform/UI/Layout/StackView.h"

StackScrollView::StackScrollView(qreal stackTop, QWidget *parent)
    : ScrollView(parent)
    , m_stackView(new StackView(contentView()))
    , m_stackTop(stackTop)
{
    connect(m_stackView, &StackView::heightChanged, this, &StackScrollView::fitContent);
    fitContent();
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
}
