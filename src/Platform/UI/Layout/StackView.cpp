#include "StackView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace {

// A plain view without a layout wants no particular size: its fixed height, if any, holds.
int preferredHeight(const QWidget *view, int width)
{
    if (view->hasHeightForWidth()) {
        return view->heightForWidth(width);
    }
    return std::clamp(view->sizeHint().height(), view->minimumHeight(), view->maximumHeight());
}

} // namespace

StackView::StackView(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StackView::setSpacing(qreal spacing)
{
    m_spacing = spacing;
    arrangementChanged();
}

void StackView::addArrangedSubview(QWidget *view, qreal sideInset)
{
    view->setParent(this);
    // Into a stack not on screen, a view not hidden on purpose comes in shown with the stack;
    // shown now, it would lay itself out at a size it does not have yet.
    if (view->isHidden()) {
        view->show();
    }
    m_arranged.append({view, sideInset});
    arrangementChanged();
}

void StackView::setCustomSpacing(qreal spacing, const QWidget *view)
{
    const auto found = std::find_if(m_arranged.begin(), m_arranged.end(),
                                    [view](const Arranged &arranged) { return arranged.view == view; });
    if (found != m_arranged.end()) {
        found->spacingAfter = spacing;
        arrangementChanged();
    }
}

QList<QWidget *> StackView::arrangedSubviews() const
{
    QList<QWidget *> views;
    for (const Arranged &arranged : m_arranged) {
        if (arranged.view) {
            views << arranged.view;
        }
    }
    return views;
}

int StackView::heightForWidth(int width) const
{
    return layOut(width, false);
}

QSize StackView::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

int StackView::layOut(int width, bool place) const
{
    qreal y = 0.0;
    const Arranged *previous = nullptr;
    for (const Arranged &arranged : m_arranged) {
        QWidget *view = arranged.view;
        if (!view || view->isHidden()) {
            continue;
        }
        if (previous) {
            y += previous->spacingAfter < 0.0 ? m_spacing : previous->spacingAfter;
        }
        const int viewWidth = std::max(0, width - qRound(2 * arranged.sideInset));
        const int height = preferredHeight(view, viewWidth);
        if (place) {
            view->setGeometry((width - viewWidth) / 2, qRound(y), viewWidth, height);
        }
        y += height;
        previous = &arranged;
    }
    return qCeil(y);
}

void StackView::arrangementChanged()
{
    if (isVisible()) {
        relayout();
        return;
    }
    // Off screen the views are placed once, after the page has been built: built row by
    // row, it would lay out all its rows again for each new one. A stack with no resize to
    // come places them on the next turn of the event loop.
    if (!std::exchange(m_relayoutPending, true) && !awaitsItsWidth()) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    }
}

bool StackView::awaitsItsWidth() const
{
    return !isVisible() && testAttribute(Qt::WA_PendingResizeEvent);
}

void StackView::relayout()
{
    m_relayoutPending = false;
    const int height = layOut(width(), true);
    if (height != m_reportedHeight) {
        m_reportedHeight = height;
        updateGeometry();
        emit heightChanged(height);
    }
}

bool StackView::event(QEvent *event)
{
    // An arranged view changed what it wants (its height while it expands, say), or the
    // stack placing its views off screen.
    if (event->type() == QEvent::LayoutRequest) {
        if (awaitsItsWidth()) {
            m_relayoutPending = true;
        } else {
            relayout();
        }
        return true;
    }
    return QWidget::event(event);
}

void StackView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_relayoutPending) {
        relayout();
    }
}

void StackView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}
