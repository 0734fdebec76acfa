/*
 * Wraps the label's text into at most a given number of lines and paints them centred. linesFor
 * does the breaking for a width and a line count. heightForWidth asks it for the maximum count,
 * while shownLines caps the count by how many line spacings fit the present height, and paintEvent
 * draws exactly those lines. Changes to the text, the font or the maximum call updateGeometry, so
 * layouts ask heightForWidth again.
 */
#include "LineLimitedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

LineLimitedLabel::LineLimitedLabel(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void LineLimitedLabel::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    update();
}

void LineLimitedLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void LineLimitedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void LineLimitedLabel::setMaximumLineCount(int count)
{
    // A count below one becomes one. Given zero, linesFor would never reach its eliding branch and
    // would return every line.
    m_maximumLineCount = std::max(1, count);
    updateGeometry();
    update();
}

QStringList LineLimitedLabel::linesFor(qreal width, int lines) const
{
    QStringList result;
    if (m_text.isEmpty() || width <= 0) {
        return result;
    }
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // When this line is the last one allowed, the rest of the text from its start is flattened
        // to one line (simplified folds newlines and runs of spaces) and elided. With 2 lines, for
        // example, the first line is kept as wrapped and the second holds all the remaining words,
        // ending in … if they overflow the width.
        if (result.size() + 1 == lines) {
            // The last line that shows: whatever is left, cut to fit.
            const QString rest = m_text.mid(line.textStart()).simplified();
            result.append(QFontMetricsF(font()).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        // Trimmed, so the space at which the line broke does not push an aligned line off its
        // edge.
        result.append(m_text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return result;
}

QStringList LineLimitedLabel::shownLines() const
{
    // For example, a height of 40 with a spacing of 17 fits 2 lines; the clamp still shows one
    // line when the height fits none.
    const int fitting = qFloor(height() / QFontMetricsF(font()).lineSpacing());
    return linesFor(width(), std::clamp(fitting, 1, m_maximumLineCount));
}

int LineLimitedLabel::heightForWidth(int width) const
{
    return qCeil(linesFor(width, m_maximumLineCount).size() * QFontMetricsF(font()).lineSpacing());
}

QSize LineLimitedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {qCeil(metrics.horizontalAdvance(m_text)), qCeil(metrics.lineSpacing())};
}

void LineLimitedLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
    }
}

void LineLimitedLabel::paintEvent(QPaintEvent *)
{
    const QStringList lines = shownLines();
    const qreal lineSpacing = QFontMetricsF(font()).lineSpacing();
    QPainter painter(this);
    painter.setPen(m_textColor.isValid() ? m_textColor : palette().color(QPalette::WindowText));
    painter.setFont(font());
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), m_alignment);
    // Each line reads in its own script's direction, so a Latin title keeps its "…" at
    // its end in an Arabic interface.
    painter.setLayoutDirection(m_text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // Centres the block of lines. When one line is forced into a height smaller than its spacing,
    // top is negative and the line overhangs both edges equally.
    qreal top = (height() - lines.size() * lineSpacing) / 2.0;
    for (const QString &line : lines) {
        painter.drawText(QRectF(0, top, width(), lineSpacing),
                         int(alignment | Qt::AlignVCenter | Qt::AlignAbsolute), line);
        top += lineSpacing;
    }
}
