/*
 * Lays out one tutorial page. The constructor builds the picture and two labels once and pins them
 * with the shared onboarding layout. configure fills them from a page model each time the list
 * hands out the cell.
 */
#include "TutorialCollectionViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Extension/LayoutConstants.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Images/ImageAssets.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "Scenes/Onboarding/OnboardingPageLayout.h"

TutorialCollectionViewCell::TutorialCollectionViewCell(QWidget *parent)
    : CollectionViewCell(parent)
    , m_stepImageView(new ImageView(this))
    , m_titleLabel(OnboardingPageLayout::makeLabel(
          this, AppFonts::regular(titleFontSize * LayoutConstants::layoutScale()),
          AppColors::primaryTextColor()))
    , m_descriptionLabel(OnboardingPageLayout::makeLabel(
          this, AppFonts::light(descriptionFontSize * LayoutConstants::layoutScale()),
          AppColors::secondaryTextColor()))
{
    m_stepImageView->setContentMode(ImageView::ContentMode::aspectFit);
    m_titleLabel->setObjectName(QStringLiteral("tutorialTitle"));
    m_descriptionLabel->setObjectName(QStringLiteral("tutorialDescription"));
    auto *layout = new AnchorLayout(this);
    // No title height is given, so the title's box follows its text, and belowTitleBottom keeps
    // the description clear of the title's last line.
    OnboardingPageLayout::pinPage(*layout, m_stepImageView, m_titleLabel, m_descriptionLabel,
                                  Anchor::parent().top,
                                  OnboardingPageLayout::DescriptionTop::belowTitleBottom);
}

void TutorialCollectionViewCell::configure(const OnboardingInstructionsModel &page)
{
    // All three parts are set on every call, so nothing from a page shown earlier in a reused cell
    // remains.
    m_stepImageView->setImage(ImageAssets::image(page.imageName));
    m_titleLabel->setText(page.title);
    m_descriptionLabel->setText(page.description);
}
