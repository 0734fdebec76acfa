/*
 * Draws a settings separator row: a faint line anchored inside the cell and centred vertically.
 */
#include "ProfileLineTableViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Platform/UI/Controls/BoxView.h"
#include "Platform/UI/Layout/AnchorLayout.h"
#include "ProfileRowViews.h"

namespace {

constexpr qreal lineAlpha = 0.1;

} // namespace

ProfileLineTableViewCell::ProfileLineTableViewCell(QWidget *parent)
    : TableViewCell(parent)
    , m_lineView(new BoxView({AppColors::withAlpha(AppColors::secondaryBackground(), lineAlpha),
                              lineHeight / 2.0, 0.0, QColor()},
                             this))
{
    m_lineView->setObjectName(QStringLiteral("lineView"));
    auto *layout = new AnchorLayout(this);
    layout->pin(m_lineView)
        .leading(Anchor::parent().leading + ProfileRowViews::sideInset)
        .trailing(Anchor::parent().trailing - ProfileRowViews::sideInset)
        .centerY(Anchor::parent().centerY)
        .height(lineHeight);
}
