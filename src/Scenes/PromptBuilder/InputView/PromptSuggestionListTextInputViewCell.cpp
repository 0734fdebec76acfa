/*
 * Builds the text-only suggestion card: the shared title maker supplies the label, an anchor
 * layout holds it titleInset from every edge, and paintEvent fills the whole cell with a rounded
 * tile behind it. setModel stores the model and sets the title; the style the model carries
 * changes nothing here.
 */
#include "PromptSuggestionListTextInputViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Platform/UI/Controls/LineLimitedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "SuggestionCardTitle.h"

#include <QPainter>

PromptSuggestionListTextInputViewCell::PromptSuggestionListTextInputViewCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_titleLabel(SuggestionCardTitle::make(this))
{

    auto *layout = new AnchorLayout(this);
    layout->pin(m_titleLabel)
        .top(Anchor::parent().top + titleInset)
        .bottom(Anchor::parent().bottom - titleInset)
        .leading(Anchor::parent().leading + titleInset)
        .trailing(Anchor::parent().trailing - titleInset);
}

void PromptSuggestionListTextInputViewCell::setModel(const PromptSuggestionListTextInputViewCellModel &model)
{
    m_model = model;
    m_titleLabel->setText(model.title);
}

void PromptSuggestionListTextInputViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppColors::nearBlackOrWhite10());
    // No pen is set, so the tile has no outline.
    painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
}
