#pragma once

#include "InfoRowView.h"
#include "InlineInfoViewModel.h"

// A title with a value of any length below it, such as the prompt: the value wraps to
// as many lines as it needs.
class DefaultInfoView : public InfoRowView
{
    Q_OBJECT

public:
    explicit DefaultInfoView(const InlineInfoViewModel &viewModel, QWidget *parent = nullptr);

    const InlineInfoViewModel &viewModel() const { return m_viewModel; }
    InsettedLabel *selectionLabel() const { return m_selectionLabel; }

private:
    const InlineInfoViewModel m_viewModel;
    InsettedLabel *m_selectionLabel;
};
