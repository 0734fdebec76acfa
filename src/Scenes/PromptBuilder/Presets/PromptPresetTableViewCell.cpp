/*
 * Draws one saved preset as a table row: the name, a more button beside the name's first line, and
 * the preset's parts as chips below. configure stores the preset; every later reading of the parts
 * goes through prompts(), which is empty until then. The chips' area is given a fixed height
 * measured for the row's width. This happens at construction, on configure and on every resize,
 * and is skipped when the height is unchanged. heightForWidth adds up the same insets, the wrapped
 * name and the chip rows, so the table can size the row before it is laid out. The more button
 * reports to the delegate.
 */
#include "PromptPresetTableViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Common/Views/RowSeparator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Platform/UI/Lists/CollectionView.h"
#include "Platform/UI/Lists/CollectionViewFlowLayout.h"
#include "Scenes/PromptBuilder/InputView/TextInput/ChipCollectionViewCell.h"

#include <QPainter>
#include <QPointer>
#include <QtMath>

using namespace Qt::StringLiterals;

PromptPresetTableViewCell::PromptPresetTableViewCell(QWidget *parent)
    : TableViewCell(parent)
    , m_titleLabel(new InsettedLabel(this))
    , m_moreButton(new Button(this))
    , m_chipsCollectionView(nullptr)
    , m_layout(new AnchorLayout(this))
{
    // The layout scale applies only to the name's font size and leading inset; every other inset
    // is fixed.
    const qreal scale = LayoutConstants::layoutScale();
    m_titleLabel->setObjectName(u"presetTitle"_s);
    m_titleLabel->setFont(AppFonts::regular(titleSize * scale));
    m_titleLabel->setTextColor(AppColors::primaryTextColor());
    m_titleLabel->setWordWrap(true);
    // Presses on the name pass through to the row beneath it.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_moreButton->setObjectName(u"moreButton"_s);
    m_moreButton->setContentInsets(QMargins(8, 8, 8, 8));
    m_moreButton->setImage(ImageAssets::image(u"more"_s, QSize(28, 28), devicePixelRatioF()));
    m_moreButton->setHapticMode(HapticMode::none);
    // Captures a QPointer, so a tap that arrives after the row is gone does nothing; without a
    // delegate the tap is ignored.
    m_moreButton->setAction([row = QPointer<PromptPresetTableViewCell>(this)] {
        if (row && row->m_delegate) {
            row->m_delegate->moreTapped(*row);
        }
    });

    // The layout reads each chip's text by index from prompts() when it lays out, so it always
    // uses the preset as last configured.
    m_chipsCollectionView = new CollectionView(
        ChipCollectionViewCell::makeLayout([this](int item) { return prompts().at(item); }), this);
    m_chipsCollectionView->setObjectName(u"presetChips"_s);
    // These side insets are why chipsHeight measures at the width minus twice sideInset.
    m_chipsCollectionView->setContentInset({sideInset, 0, sideInset, 0});
    m_chipsCollectionView->setAllowsSelection(false);
    m_chipsCollectionView->registerCell<ChipCollectionViewCell>();
    m_chipsCollectionView->applyRTLLayoutIfNeeded(Qt::Vertical);
    m_chipsCollectionView->setDataSource(this);

    // The name keeps clear of the more button, which stands on the name's first line.
    m_layout->pin(m_titleLabel)
        .top(Anchor::parent().top + verticalInset)
        .leading(Anchor::parent().leading + titleLeadingInset * scale)
        .trailing(Anchor::parent().trailing - sideInset - moreButtonSide - titleToMore);
    m_layout->pin(m_moreButton)
        .width(moreButtonSide)
        .height(moreButtonSide)
        .trailing(Anchor::parent().trailing - sideInset)
        .centerY(Anchor::of(m_titleLabel).centerY);
    // m_chipsHeight starts at -1 so that the first measured height differs from it, and the chips'
    // area gets pinned here.
    updateChipsHeight();
}

QStringList PromptPresetTableViewCell::prompts() const
{
    return m_promptPreset ? m_promptPreset->prompts : QStringList();
}

void PromptPresetTableViewCell::configure(const PromptPreset &preset)
{
    // Stored before the reload because the data source and the layout both read the parts from it.
    m_promptPreset = preset;
    m_titleLabel->setText(preset.name);
    m_chipsCollectionView->reloadData();
    updateChipsHeight();
}

qreal PromptPresetTableViewCell::titleWidth(int width) const
{
    // Matches the name's pins in the constructor; at scale 1 and width 390 this gives 390 - 24 -
    // 24 - 44 - 16 = 282.
    return width - titleLeadingInset * LayoutConstants::layoutScale() - sideInset - moreButtonSide -
           titleToMore;
}

qreal PromptPresetTableViewCell::chipsHeight(int width) const
{
    // At row width 390 the chips wrap within 342.
    return ChipCollectionViewCell::heightOfRows(prompts(), width - 2 * sideInset);
}

int PromptPresetTableViewCell::heightForWidth(int width) const
{
    const int title = m_titleLabel->heightForWidth(int(titleWidth(width)));
    // For example, a name 29 high and chips 80 high give 24 + 29 + 16 + 80 + 24 = 173; qCeil
    // rounds fractional totals up.
    return qCeil(verticalInset + title + titleToChips + chipsHeight(width) + verticalInset);
}

void PromptPresetTableViewCell::updateChipsHeight()
{
    const qreal height = chipsHeight(width());
    // A resize that keeps the same number of chip rows leaves the layout untouched.
    if (height == m_chipsHeight) {
        return;
    }
    m_chipsHeight = height;
    // The chips hang below the name and end verticalInset above the row's bottom, the same sum
    // that heightForWidth uses.
    m_layout->pin(m_chipsCollectionView)
        .top(Anchor::of(m_titleLabel).bottom + titleToChips)
        .leading(Anchor::parent().leading)
        .trailing(Anchor::parent().trailing)
        .height(height)
        .bottom(Anchor::parent().bottom - verticalInset);
    // Applies the new height now, not on the next layout pass.
    m_layout->activate();
}

void PromptPresetTableViewCell::resizeEvent(QResizeEvent *event)
{
    TableViewCell::resizeEvent(event);
    // A new width can wrap the chips into a different number of rows.
    updateChipsHeight();
}

void PromptPresetTableViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only the separator is drawn: the presets table allows no selection, so the row needs no
    // highlight.
    RowSeparator::paint(painter, *this, separatorInset);
}

int PromptPresetTableViewCell::numberOfItems(CollectionView &, int)
{
    return int(prompts().size());
}

CollectionViewCell *PromptPresetTableViewCell::cellForItem(CollectionView &collectionView,
                                                           const IndexPath &indexPath)
{
    auto *cell = collectionView.dequeueReusableCell<ChipCollectionViewCell>(indexPath);
    if (cell) {
        cell->configure(prompts().at(indexPath.item), ChipCollectionViewCell::chipFont());
    }
    return cell;
}
