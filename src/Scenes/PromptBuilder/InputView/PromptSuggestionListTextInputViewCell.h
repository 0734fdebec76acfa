#pragma once

#include "Platform/UI/Lists/CollectionViewCell.h"
#include "PromptSuggestionListTextInputViewCellModel.h"

#include <optional>

class LineLimitedLabel;

// A suggestion as a text-only card: its title on up to two lines on a faint rounded tile.
class PromptSuggestionListTextInputViewCell : public CollectionViewCell
{
    Q_OBJECT

public:
    static constexpr qreal cornerRadius = 12;
    static constexpr qreal titleInset = 4;

    explicit PromptSuggestionListTextInputViewCell(QWidget *parent = nullptr);

    const std::optional<PromptSuggestionListTextInputViewCellModel> &model() const { return m_model; }
    void setModel(const PromptSuggestionListTextInputViewCellModel &model);

    LineLimitedLabel *titleLabel() const { return m_titleLabel; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<PromptSuggestionListTextInputViewCellModel> m_model;
    LineLimitedLabel *m_titleLabel;
};
