#include "ExpandableCategoryInputView.h"

#include "Analytics/AnalyticsManager.h"
#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "ExpandableCategoryCollectionViewCell.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewStripLayout.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

ExpandableCategoryInputView::ExpandableCategoryInputView(const ExpandableCategoryInputData &inputData,
                                                         QWidget *parent)
    : QWidget(parent)
    , m_inputData(inputData)
    , m_box{AppColors::inputContainerBackground(), cornerRadius, 1.0,
            AppColors::withAlpha(AppColors::lightBorderWhiteDarkBorderWhite(), 0.1)}
    , m_titleLabel(new InsettedLabel)
    , m_selectionLabel(new InsettedLabel)
    , m_arrowView(new ImageView)
    , m_categoriesCollectionView(nullptr)
{
    setObjectName(QStringLiteral("expandableCategoryInputView"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (!m_inputData.inputCategories.isEmpty()) {
        m_selectedCategory = m_inputData.inputCategories.first();
    }

    m_titleLabel->setObjectName(QStringLiteral("sizeTitleLabel"));
    m_titleLabel->setText(m_inputData.title);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setFont(AppFonts::medium(14));
    m_titleLabel->setTextColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.6));
    m_titleLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    m_selectionLabel->setObjectName(QStringLiteral("sizeSelectionLabel"));
    m_selectionLabel->setText(m_selectedCategory ? m_selectedCategory->name : QString());
    m_selectionLabel->setWordWrap(true);
    m_selectionLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    m_selectionLabel->setFont(AppFonts::medium(14));
    m_selectionLabel->setTextColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.4));
    m_selectionLabel->setMinimumWidth(selectionMinimumWidth);
    m_selectionLabel->setMaximumHeight(2 * m_selectionLabel->fontMetrics().lineSpacing());

    m_arrowView->setObjectName(QStringLiteral("sizeArrow"));
    QImage arrow = ImageAssets::image(QStringLiteral("arrow"), arrowSize, devicePixelRatioF());
    // The arrow points the way the interface reads.
    if (layoutDirection() == Qt::RightToLeft) {
        arrow = arrow.mirrored(true, false);
    }
    m_arrowView->setImage(arrow);
    m_arrowView->setTintColor(AppColors::withAlpha(AppColors::primaryTextColor(), 0.6));
    m_arrowView->setContentMode(ImageView::ContentMode::aspectFit);
    m_arrowView->setFixedSize(arrowSize);

    auto *stripLayout = new CollectionViewStripLayout;
    stripLayout->setItemSize(ExpandableCategoryCollectionViewCell::size);
    stripLayout->setSpacing(tileSpacing);
    m_categoriesCollectionView = new CollectionView(stripLayout);
    m_categoriesCollectionView->setObjectName(QStringLiteral("sizesCollectionView"));
    m_categoriesCollectionView->setContentInset({qreal(rowInset), 0, qreal(rowInset), 0});
    m_categoriesCollectionView->registerCell<ExpandableCategoryCollectionViewCell>();
    m_categoriesCollectionView->applyRTLLayoutIfNeeded(Qt::Horizontal);
    m_categoriesCollectionView->setDataSource(this);
    m_categoriesCollectionView->setDelegate(this);

    // The labels and the arrow take no taps: a tap anywhere on the row reaches the box.
    for (QWidget *passive : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_selectionLabel),
                             static_cast<QWidget *>(m_arrowView)}) {
        passive->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    auto *row = new QHBoxLayout;
    row->setContentsMargins(rowInset, 0, rowInset, 0);
    row->setSpacing(spacing);
    row->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    row->addWidget(m_selectionLabel, 1, Qt::AlignVCenter);
    row->addWidget(m_arrowView, 0, Qt::AlignVCenter);

    auto *content = new QVBoxLayout(this);
    content->setContentsMargins(0, verticalInset, 0, verticalInset);
    content->setSpacing(spacing);
    content->addLayout(row);
    content->addWidget(m_categoriesCollectionView);

    showOpening(0.0);
    m_categoriesCollectionView->selectItem({0, 0}, false, ScrollPosition::left);
}

void ExpandableCategoryInputView::didTapSelectionRow()
{
    m_isExpanded = !m_isExpanded;
    Animator::shared().cancel(m_toggleAnimation);
    const qreal from = m_openness;
    const qreal to = m_isExpanded ? 1.0 : 0.0;
    m_toggleAnimation = Animator::shared().animate(
        {toggleDuration, 0.0, TimingCurve::easeInOut()}, this,
        [this, from, to](qreal progress) { showOpening(from + (to - from) * progress); });
    if (auto *delegate = m_delegate.get()) {
        delegate->didChangeExpansion(m_isExpanded);
    }
}

void ExpandableCategoryInputView::showOpening(qreal openness)
{
    m_openness = openness;
    const int stripHeight = ExpandableCategoryCollectionViewCell::size.height();
    m_categoriesCollectionView->setFixedHeight(qRound(stripHeight * openness));
    m_categoriesCollectionView->setVisible(openness > 0.0);
    ViewAnimation::setAlpha(m_categoriesCollectionView, openness);
    const qreal turn = CollectionView::isArabicLocale() ? -M_PI_2 : M_PI_2;
    m_arrowView->setRotation(turn * openness);
}

int ExpandableCategoryInputView::numberOfItems(CollectionView &, int)
{
    return int(m_inputData.inputCategories.size());
}

CollectionViewCell *ExpandableCategoryInputView::cellForItem(CollectionView &collectionView,
                                                             const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<ExpandableCategoryCollectionViewCell>(indexPath);
    if (cell) {
        const ExpandableCategoryInput &entry = m_inputData.inputCategories.at(indexPath.item);
        cell->configure({entry.abbreviation, entry.imageName, entry.imageUrl});
    }
    return cell;
}

void ExpandableCategoryInputView::didSelectItem(CollectionView &collectionView, const IndexPath &indexPath)
{
    const ExpandableCategoryInput &entry = m_inputData.inputCategories.at(indexPath.item);
    m_selectedCategory = entry;
    collectionView.scrollToItem(indexPath, ScrollPosition::centeredHorizontally, true);
    m_selectionLabel->setText(entry.name);
    AnalyticsManager::shared().logEvent(entry.selectedEventName, entry.analyticProperties);
}

void ExpandableCategoryInputView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_box.paintBackground(painter, rect());
    m_box.paintBorder(painter, rect());
}

void ExpandableCategoryInputView::mousePressEvent(QMouseEvent *event)
{
    m_pressedOutsideStrip = event->button() == Qt::LeftButton && !isInsideStrip(event->position().toPoint());
}

void ExpandableCategoryInputView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_pressedOutsideStrip && rect().contains(event->position().toPoint()) &&
                        !isInsideStrip(event->position().toPoint());
    m_pressedOutsideStrip = false;
    if (tapped) {
        didTapSelectionRow();
    }
}

bool ExpandableCategoryInputView::isInsideStrip(const QPoint &point) const
{
    return m_categoriesCollectionView->isVisible() && m_categoriesCollectionView->geometry().contains(point);
}
