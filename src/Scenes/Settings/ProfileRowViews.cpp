/*
 * Makes the widgets that the settings rows share: a tinted icon, a fixed-width icon column, a
 * truncating label, and a zero-margin layout that puts a row's content into its cell.
 */
#include "ProfileRowViews.h"

#include "Common/Extension/AppColors.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Scenes/GenerationResult/InfoRows/TruncatingLabel.h"

#include <QVBoxLayout>

namespace {

// The icons show faintly beside the texts.
constexpr qreal iconAlpha = 0.4;

} // namespace

ImageView *ProfileRowViews::makeIcon(int side)
{
    auto *icon = new ImageView;
    icon->setObjectName(QStringLiteral("leftIconImageView"));
    icon->setFixedSize(side, side);
    // `aspectFit` keeps the whole image inside the square and does not crop it.
    icon->setContentMode(ImageView::ContentMode::aspectFit);
    // The tint draws the image in the primary text colour at 0.4 alpha.
    icon->setTintColor(AppColors::withAlpha(AppColors::primaryTextColor(), iconAlpha));
    return icon;
}

QWidget *ProfileRowViews::makeIconColumn(ImageView *icon)
{
    auto *column = new QWidget;
    // Icons of different sizes, such as 20 or 24, are centred in the same 24-point width, so text
    // starts at the same place in every row.
    column->setFixedWidth(iconColumnWidth);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(icon, 0, Qt::AlignCenter);
    return column;
}

TruncatingLabel *ProfileRowViews::makeLabel(const QFont &font, const QColor &colour)
{
    auto *label = new TruncatingLabel;
    label->setFont(font);
    label->setTextColor(colour);
    // The row may be narrower than the text, which then ends in "…".
    label->setMinimumWidth(1);
    return label;
}

void ProfileRowViews::fill(QWidget *row, QWidget *content)
{
    // Zero margins let the content cover the whole cell.
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}
