/*
 * Lays out the segment row inside a scrolling strip, with one label per title in the strip's
 * content view and an underline box above them. Title changes and resizes both end in
 * layoutSegments, which places the labels left to right and snaps the underline into place. Taps
 * come back from the strip in content coordinates and are matched to a label. The match then
 * recolours the titles, slides the underline and emits valueChanged().
 */
#include "CustomSegmentedControl.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "SegmentStripView.h"

#include <QtMath>

CustomSegmentedControl::CustomSegmentedControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customSegmentedControl"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The row keeps its order in an Arabic interface: the first segment on the left.
    setLayoutDirection(Qt::LeftToRight);
    // Taps come in content coordinates, so they match label geometry however far the strip is
    // scrolled.
    m_scrollView = new SegmentStripView(this);
    connect(m_scrollView, &SegmentStripView::tappedAt, this, &CustomSegmentedControl::segmentTapped);
    setupLabels();
    setupIndicatorView();
}

void CustomSegmentedControl::setSegmentTitles(const QStringList &titles)
{
    m_segmentTitles = titles;
    setupLabels();
}

void CustomSegmentedControl::setupLabels()
{
    // Old labels are deleted at once, so pointers taken earlier from labels() no longer hold.
    qDeleteAll(m_labels);
    m_labels.clear();
    for (const QString &title : std::as_const(m_segmentTitles)) {
        auto *label = new InsettedLabel(m_scrollView->contentView());
        label->setObjectName(QStringLiteral("segmentLabel"));
        label->setText(title);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(AppFonts::bold(18));
        label->show();
        m_labels.append(label);
    }
    colorLabels();
    // The underline stays above the titles.
    if (m_indicatorView) {
        // Only rebuilds get here. On the first pass the underline does not exist yet, and it is
        // created after the labels, so it sits above them anyway.
        m_indicatorView->raise();
    }
    layoutSegments();
}

void CustomSegmentedControl::setupIndicatorView()
{
    m_indicatorView =
        new BoxView({AppColors::lightWhiteDarkWhite(), 0.0, 0.0, QColor()}, m_scrollView->contentView());
    m_indicatorView->setObjectName(QStringLiteral("segmentIndicator"));
    m_indicatorView->show();
    layoutSegments();
}

void CustomSegmentedControl::colorLabels()
{
    for (int i = 0; i < m_labels.size(); ++i) {
        const QColor color = AppColors::lightWhiteDarkWhite();
        m_labels.at(i)->setTextColor(i == m_selectedIndex ? color
                                                          : AppColors::withAlpha(color, unselectedAlpha));
    }
}

QSize CustomSegmentedControl::sizeHint() const
{
    // The label widths, one spacing between each pair, and the 24-point inset on both sides.
    // Titles 60 and 80 wide give -24 + 48 + (60 + 24) + (80 + 24) = 212.
    qreal width = -m_spacing + 2.0 * LayoutConstants::spacing24;
    for (const InsettedLabel *label : m_labels) {
        width += label->sizeHint().width() + m_spacing;
    }
    return {qCeil(std::max(0.0, width)), preferredHeight};
}

void CustomSegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSegments();
}

void CustomSegmentedControl::layoutSegments()
{
    m_scrollView->setGeometry(rect());
    // Counts the labels and the gaps between them only; the side insets go to the strip as its
    // content inset instead.
    qreal contentWidth = -m_spacing;
    for (const InsettedLabel *label : std::as_const(m_labels)) {
        contentWidth += label->sizeHint().width() + m_spacing;
    }
    const qreal inset = LayoutConstants::spacing24;
    qreal x = 0.0;
    for (InsettedLabel *label : std::as_const(m_labels)) {
        const int width = label->sizeHint().width();
        // Each label takes the control's full height, so a tap anywhere in its column hits it.
        label->setGeometry(qRound(x), 0, width, height());
        x += width + m_spacing;
    }
    m_scrollView->setContentSize(QSizeF(contentWidth, height()));
    m_scrollView->setContentInset(QMarginsF(inset, 0.0, inset, 0.0));
    moveIndicator(false);
}

void CustomSegmentedControl::moveIndicator(bool animated)
{
    if (!m_indicatorView || m_selectedIndex < 0 || m_selectedIndex >= m_labels.size()) {
        return;
    }
    const QRect label = m_labels.at(m_selectedIndex)->geometry();
    // The label's bottom two rows: a label 44 high at y 0 has bottom() 43, which gives y 42.
    const QRect target(label.left(), label.bottom() + 1 - indicatorHeight, label.width(), indicatorHeight);
    Animator &animator = Animator::shared();
    // A running slide is cancelled first, so an earlier tap's animation stops moving the
    // underline.
    animator.cancel(m_indicatorAnimation);
    if (animated) {
        m_indicatorAnimation = animator.animate(
            {indicatorDuration}, m_indicatorView,
            [indicator = m_indicatorView, from = m_indicatorView->geometry(), target](qreal progress) {
                const auto mix = [progress](int a, int b) { return qRound(a + (b - a) * progress); };
                indicator->setGeometry(mix(from.x(), target.x()), mix(from.y(), target.y()),
                                       mix(from.width(), target.width()), target.height());
            });
    } else {
        m_indicatorView->setGeometry(target);
    }
    m_scrollView->scrollRectToVisible(label, true);
}

void CustomSegmentedControl::segmentTapped(const QPointF &contentPoint)
{
    for (int i = 0; i < m_labels.size(); ++i) {
        // Taps in the gaps or the side insets fall in no label and change nothing.
        if (QRectF(m_labels.at(i)->geometry()).contains(contentPoint)) {
            labelTapped(i);
            return;
        }
    }
}

void CustomSegmentedControl::labelTapped(int tag)
{
    m_selectedIndex = tag;
    colorLabels();
    moveIndicator(true);
    emit valueChanged();
}
