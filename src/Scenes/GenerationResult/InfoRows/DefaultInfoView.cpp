/*
 * Makes the multi-line value row: the value label sits below the title.
 */
#include "DefaultInfoView.h"

#include "Platform/UI/Controls/InsettedLabel.h"

using namespace Qt::StringLiterals;

DefaultInfoView::DefaultInfoView(const InlineInfoViewModel &viewModel, QWidget *parent)
    : InfoRowView(viewModel.title, parent)
    , m_viewModel(viewModel)
    , m_selectionLabel(new InsettedLabel(this))
{
    setObjectName(u"defaultInfoView"_s);
    m_selectionLabel->setObjectName(u"infoSelectionLabel"_s);
    setValueText(m_selectionLabel, m_viewModel.selectionText);
    // Wrapping lets the vertical InfoRowLayout ask the label for its height at the width it is
    // given.
    m_selectionLabel->setWordWrap(true);
    arrange(Qt::Vertical, m_selectionLabel);
}
