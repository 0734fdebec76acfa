#pragma once

#include "Scenes/PromptBuilder/InputView/TextInput/ChipCollectionViewCell.h"

// One chip of the builder's category row: its title on a clear pill that turns blue
// while the category is the chosen one.
class PromptCategoryCollectionViewCell : public ChipCollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal chipHeight = 40;

    explicit PromptCategoryCollectionViewCell(QWidget *parent = nullptr);

    // As wide as its title in the chips' font plus the chips' extra width, and 40 high.
    static QSizeF sizeFor(const QString &title);
};
