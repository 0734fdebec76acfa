/*
 * Makes the title label that both suggestion cards share, styled in one place so the picture card
 * and the text-only card look alike.
 */
#include "SuggestionCardTitle.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Platform/UI/Controls/LineLimitedLabel.h"

LineLimitedLabel *SuggestionCardTitle::make(QWidget *card)
{
    auto *title = new LineLimitedLabel(card);
    title->setObjectName(QStringLiteral("suggestionTitle"));
    title->setMaximumLineCount(2);
    title->setAlignment(Qt::AlignHCenter);
    title->setFont(AppFonts::medium(12));
    title->setTextColor(AppColors::primaryTextColor());
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    return title;
}
