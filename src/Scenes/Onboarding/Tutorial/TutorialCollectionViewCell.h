#pragma once

#include "OnboardingInstructionsModel.h"
#include "Platform/UI/Lists/CollectionViewCell.h"

class ImageView;
class InsettedLabel;

// One tutorial page: its picture with the title and the text over its lower edge.
class TutorialCollectionViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal titleFontSize = 24;       // scaled
    static constexpr qreal descriptionFontSize = 16; // scaled

    explicit TutorialCollectionViewCell(QWidget *parent = nullptr);

    void configure(const OnboardingInstructionsModel &page);

    ImageView *stepImageView() const { return m_stepImageView; }
    InsettedLabel *titleLabel() const { return m_titleLabel; }
    InsettedLabel *descriptionLabel() const { return m_descriptionLabel; }

private:
    ImageView *m_stepImageView;
    InsettedLabel *m_titleLabel;
    InsettedLabel *m_descriptionLabel;
};
