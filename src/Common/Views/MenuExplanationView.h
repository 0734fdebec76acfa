#pragma once

#include "MenuExplanationViewModel.h"

#include <QWidget>
#include <memory>

class BackgroundedImageView;
class InsettedLabel;

// A row that explains a menu entry: its icon on the leading side, a title beside it and a
// wrapping description under the title.
class MenuExplanationView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int iconSide = 24;

    explicit MenuExplanationView(std::shared_ptr<MenuExplanationViewModel> viewModel,
                                 QWidget *parent = nullptr);

    const std::shared_ptr<MenuExplanationViewModel> &viewModel() const { return m_viewModel; }
    BackgroundedImageView *menuIconImageView() const { return m_menuIconImageView; }
    InsettedLabel *titleLabel() const { return m_titleLabel; }
    InsettedLabel *descriptionLabel() const { return m_descriptionLabel; }

private:
    std::shared_ptr<MenuExplanationViewModel> m_viewModel;
    BackgroundedImageView *m_menuIconImageView = nullptr;
    InsettedLabel *m_titleLabel = nullptr;
    InsettedLabel *m_descriptionLabel = nullptr;
};
