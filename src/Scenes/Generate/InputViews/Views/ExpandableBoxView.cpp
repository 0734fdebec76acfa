/*
 * Base for the collapsible picker boxes. It paints a rounded box with a faint border and puts a
 * row of caption, selection text and arrow at the top of a vertical column; subclasses add their
 * bodies below the row. A left press outside the body, released inside the box and still outside
 * the body, toggles the box. Toggling flips m_isExpanded at once and animates m_openness from its
 * current value to 0 or 1 through showOpening. Subclasses override showOpening to size their
 * bodies, and expansionChanged reports the new state.
 */
#include "ExpandableBoxView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Lists/CollectionView.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

ExpandableBoxView::ExpandableBoxView(const QString &title, const QString &selection, QWidget *parent)
    : QWidget(parent)
    , m_box{AppColors::inputContainerBackground(), cornerRadius, 1.0,
            AppColors::withAlpha(AppColors::lightBorderWhiteDarkBorderWhite(), 0.1)}
    , m_titleLabel(new InsettedLabel)
    , m_selectionLabel(new InsettedLabel)
    , m_arrowView(new ImageView)
    , m_contentStack(new QVBoxLayout(this))
{
    // The height follows the content, which the subclasses' showOpening shrinks and grows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_titleLabel->setObjectName(QStringLiteral("boxTitleLabel"));
    m_titleLabel->setText(title);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::medium(14));
    m_titleLabel->setTextColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.6));
    // The caption keeps at least its size hint; the selection label takes the spare width instead.
    m_titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    m_selectionLabel->setObjectName(QStringLiteral("boxSelectionLabel"));
    m_selectionLabel->setText(selection);
    m_selectionLabel->setWordWrap(true);
    m_selectionLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    m_selectionLabel->setFont(AppFonts::medium(14));
    m_selectionLabel->setTextColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.4));
    m_selectionLabel->setMinimumWidth(selectionMinimumWidth);
    // The selection text shows two lines at most and is cut after the second.
    m_selectionLabel->setMaximumHeight(2 * m_selectionLabel->fontMetrics().lineSpacing());

    m_arrowView->setObjectName(QStringLiteral("boxArrow"));
    m_arrowView->setImage(ImageAssets::image(QStringLiteral("arrow"), arrowSize, devicePixelRatioF()));
    // The arrow points the way the interface reads.
    m_arrowView->setFlipsForRightToLeftLayoutDirection(true);
    m_arrowView->setTintColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.6));
    m_arrowView->setContentMode(ImageView::ContentMode::aspectFit);
    m_arrowView->setFixedSize(arrowSize);

    // The row takes no taps of its own: a tap anywhere on it reaches the box.
    for (QWidget *passive : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_selectionLabel),
                             static_cast<QWidget *>(m_arrowView)}) {
        passive->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    auto *row = new QHBoxLayout;
    row->setContentsMargins(rowInset, 0, rowInset, 0);
    row->setSpacing(spacing);
    row->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    // The stretch of 1 gives the selection label the free width, which keeps the arrow at the
    // trailing edge.
    row->addWidget(m_selectionLabel, 1, Qt::AlignVCenter);
    row->addWidget(m_arrowView, 0, Qt::AlignVCenter);

    // 24 points above the row and below the body, and 16 between the row and the body.
    m_contentStack->setContentsMargins(0, verticalInset, 0, verticalInset);
    m_contentStack->setSpacing(spacing);
    m_contentStack->addLayout(row);
}

void ExpandableBoxView::didTapSelectionRow()
{
    // Flipped before animating, so isExpanded() already reports the target state while the
    // animation runs.
    m_isExpanded = !m_isExpanded;
    // Any running toggle is cancelled, and the new one starts from the current openness. Tapping
    // at 0.4 while opening therefore animates 0.4 to 0 over the full half second, not from 1.
    Animator::shared().cancel(m_toggleAnimation);
    const qreal from = m_openness;
    const qreal to = m_isExpanded ? 1.0 : 0.0;
    m_toggleAnimation = Animator::shared().animate(
        {toggleDuration, 0.0, TimingCurve::easeInOut()}, this,
        [this, from, to](qreal progress) { showOpening(from + (to - from) * progress); });
    // The subclass hears of the change as the animation starts, not when it ends.
    expansionChanged(m_isExpanded);
}

void ExpandableBoxView::setSelectionText(const QString &text)
{
    m_selectionLabel->setText(text);
}

void ExpandableBoxView::showOpening(qreal openness)
{
    m_openness = openness;
    // A quarter turn, negated when CollectionView reports an Arabic locale, scaled by openness. At
    // 0.5 the arrow has turned 45 degrees.
    const qreal turn = CollectionView::isArabicLocale() ? -M_PI_2 : M_PI_2;
    m_arrowView->setRotation(turn * openness);
}

void ExpandableBoxView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background is drawn first so the border lies on top of it.
    m_box.paintBackground(painter, rect());
    m_box.paintBorder(painter, rect());
}

void ExpandableBoxView::mousePressEvent(QMouseEvent *event)
{
    // Only a left press outside the body arms the toggle; any other press disarms it.
    m_pressedOutsideBody = event->button() == Qt::LeftButton && !isInsideBody(event->position().toPoint());
}

void ExpandableBoxView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // The release must also be inside the box and outside the body. The flag is cleared on every
    // release, so a release with no armed press never toggles.
    const bool tapped = m_pressedOutsideBody && rect().contains(point) && !isInsideBody(point);
    m_pressedOutsideBody = false;
    if (tapped) {
        didTapSelectionRow();
    }
}
