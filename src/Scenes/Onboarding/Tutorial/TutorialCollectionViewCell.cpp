#include "TutorialCollectionViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Scenes/Onboarding/OnboardingPageLayout.h"

namespace {

InsettedLabel *makeLabel(QWidget *parent, const QFont &font, const QColor &colour)
{
    auto *label = new InsettedLabel(parent);
    label->setFont(font);
    label->setTextColor(colour);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

TutorialCollectionViewCell::TutorialCollectionViewCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_stepImageView(new ImageView(this))
    , m_titleLabel(makeLabel(this, AppFonts::regular(titleFontSize * LayoutConstants::layoutScale()),
                             AppColors::primaryTextColor()))
    , m_descriptionLabel(makeLabel(this,
                                   AppFonts::light(descriptionFontSize * LayoutConstants::layoutScale()),
                                   AppColors::secondaryTextColor()))
{
    m_stepImageView->setContentMode(ImageView::ContentMode::aspectFit);
    m_titleLabel->setObjectName(QStringLiteral("tutorialTitle"));
    m_descriptionLabel->setObjectName(QStringLiteral("tutorialDescription"));
    auto *layout = new AnchorLayout(this);
    OnboardingPageLayout::pinPage(*layout, m_stepImageView, m_titleLabel, m_descriptionLabel,
                                  Anchor::parent().top);
}

void TutorialCollectionViewCell::configure(const OnboardingInstructionsModel &page)
{
    m_stepImageView->setImage(ImageAssets::image(page.imageName));
    m_titleLabel->setText(page.title);
    m_descriptionLabel->setText(page.description);
}
