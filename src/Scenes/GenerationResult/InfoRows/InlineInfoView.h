#pragma once

#include "InfoRowView.h"
#include "InlineInfoViewModel.h"

class TruncatingLabel;

// A title with a short value on one line at the row's trailing end, such as the style
// or the canvas size. A value too long for the line is cut; the title is not.
class InlineInfoView : public InfoRowView
{
    Q_OBJECT

public:
    // Even a one-character value gets this much room, so values line up.
    static constexpr int selectionMinimumWidth = 50;

    explicit InlineInfoView(const InlineInfoViewModel &viewModel, QWidget *parent = nullptr);

    const InlineInfoViewModel &viewModel() const { return m_viewModel; }
    TruncatingLabel *selectionLabel() const { return m_selectionLabel; }

private:
    const InlineInfoViewModel m_viewModel;
    TruncatingLabel *m_selectionLabel;
};
