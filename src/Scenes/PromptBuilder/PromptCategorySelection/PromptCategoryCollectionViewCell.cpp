/*
 * A category chip is the shared chip cell with a clear fill and 20 by 11 text insets; its size
 * keeps the chip width for its title but fixes the height at chipHeight, 40.
 */
#include "PromptCategoryCollectionViewCell.h"

namespace {

constexpr QMarginsF textInsets{20, 11, 20, 11};

} // namespace

PromptCategoryCollectionViewCell::PromptCategoryCollectionViewCell(QWidget *parent)
    : ChipCollectionViewCell(Qt::transparent, textInsets, parent)
{}

QSizeF PromptCategoryCollectionViewCell::sizeFor(const QString &title)
{
    return {ChipCollectionViewCell::sizeFor(title).width(), chipHeight};
}
