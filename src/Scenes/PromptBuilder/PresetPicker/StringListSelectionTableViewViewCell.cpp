#include "StringListSelectionTableViewViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Common/Extension/AppFonts.h"
#include "Common/Views/RowSeparator.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Layout/AnchorLayout.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

StringListSelectionTableViewViewCell::StringListSelectionTableViewViewCell(QWidget *parent)
    : TableViewCell(parent)
    , m_textLabel(new InsettedLabel(this))
{
    m_textLabel->setObjectName(QStringLiteral("selectionRowText"));
    m_textLabel->setFont(AppFonts::regular(14));
    m_textLabel->setTextColor(AppColors::primaryTextColor());
    m_textLabel->setWordWrap(true);
    alignText();
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The label spans the row's height, so a text of more lines than fit stays centred
    // and is cut at both ends, as the phone's cell does.
    auto *layout = new AnchorLayout(this);
    layout->pin(m_textLabel)
        .top(Anchor::parent().top)
        .bottom(Anchor::parent().bottom)
        .leading(Anchor::parent().leading + sideInset)
        .trailing(Anchor::parent().trailing - sideInset);
}

void StringListSelectionTableViewViewCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (isHighlighted() || isSelected()) {
        painter.fillRect(rect(), AppColors::withAlpha(AppColors::primaryTextColor(), highlightAlpha));
    }
    RowSeparator::paint(painter, *this, separatorInset);
}

void StringListSelectionTableViewViewCell::changeEvent(QEvent *event)
{
    TableViewCell::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        alignText();
    }
}

void StringListSelectionTableViewViewCell::alignText()
{
    // The leading side of the interface, whatever the script of the text: a label would
    // otherwise put an English name at the left of an Arabic screen.
    m_textLabel->setAlignment(
        QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter));
}
