#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"
#include "PromptSuggestionListInputViewCellModel.h"

#include <optional>

class AnchorLayout;
class ImageView;
class LineLimitedLabel;

// A suggestion as a picture card: the picture with rounded corners at the top and the
// title under it on up to two lines. A square card's picture is as high as the card is
// wide; a wider card keeps two lines of room for its title and gives the rest to its
// picture. The picture is read off the GUI thread and shows once it is in; a name that
// names no picture leaves it empty.
class PromptSuggestionListInputViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal pictureCornerRadius = 12;
    static constexpr qreal titleSpacing = 8;

    explicit PromptSuggestionListInputViewCell(QWidget *parent = nullptr);

    const std::optional<PromptSuggestionListInputViewCellModel> &model() const { return m_model; }
    void setModel(const PromptSuggestionListInputViewCellModel &model);

    ImageView *suggestionImageView() const { return m_suggestionImageView; }
    LineLimitedLabel *titleLabel() const { return m_titleLabel; }

private:
    void loadPicture(const QString &imageName);

    std::optional<PromptSuggestionListInputViewCellModel> m_model;
    ImageView *m_suggestionImageView;
    LineLimitedLabel *m_titleLabel;
    AnchorLayout *m_layout;
};
