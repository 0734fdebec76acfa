/*
 * Makes the one-line value row: a truncating value label placed across from the title, at the
 * row's trailing end.
 */
#include "InlineInfoView.h"

#include "TruncatingLabel.h"

using namespace Qt::StringLiterals;

InlineInfoView::InlineInfoView(const InlineInfoViewModel &viewModel, QWidget *parent)
    : InfoRowView(viewModel.title, parent)
    , m_viewModel(viewModel)
    , m_selectionLabel(new TruncatingLabel(this))
{
    setObjectName(u"inlineInfoView"_s);
    m_selectionLabel->setObjectName(u"infoSelectionLabel"_s);
    setValueText(m_selectionLabel, m_viewModel.selectionText);
    // Trailing alignment keeps a short value against the trailing edge of its box, which is
    // mirrored for right-to-left.
    m_selectionLabel->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    // InfoRowLayout reserves this minimum for the value before it gives the title any room.
    m_selectionLabel->setMinimumWidth(selectionMinimumWidth);
    arrange(Qt::Horizontal, m_selectionLabel);
}
