/*
 * Gives every info row its title label and the shared text looks. Titles use the medium font and
 * values the regular font at reduced alpha, both as plain text. Each subclass creates its detail
 * widget, then calls arrange to install the layout.
 */
#include "InfoRowView.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "InfoRowLayout.h"
#include "Platform/UI/Controls/InsettedLabel.h"

using namespace Qt::StringLiterals;

namespace {

// Titles and values come from the artwork (a prompt may hold anything): never read as
// markup.
void setPlainText(InsettedLabel *label, const QString &text, const QFont &font, const QColor &color)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    label->setTextColor(color);
}

} // namespace

InfoRowView::InfoRowView(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new InsettedLabel(this))
{
    m_titleLabel->setObjectName(u"infoTitleLabel"_s);
    setPlainText(m_titleLabel, title, AppFonts::medium(textSize), AppColors::primaryTextColor());
    m_titleLabel->setWordWrap(true);
}

void InfoRowView::arrange(Qt::Orientation axis, QWidget *detail)
{
    // The layout makes itself this row's layout and takes the title and the detail as its items. A
    // widget that already has a layout does not take a second one, so arrange belongs once per
    // row.
    new InfoRowLayout(axis, m_titleLabel, detail, this);
}

void InfoRowView::setValueText(InsettedLabel *label, const QString &text)
{
    // Values use the regular weight and the primary colour at valueAlpha, so they sit back from
    // the title.
    setPlainText(label, text, AppFonts::regular(textSize),
                 AppColors::withAlpha(AppColors::primaryTextColor(), valueAlpha));
}
