#include "TextView.h"

#include "DoneBar.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Platform/UI/Window/InputRouter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
#include <cmath>

namespace {

// The document keeps this much room around its text, so a cursor at the end of a
// right-aligned line is not cut off; the viewport's margins give the room back.
constexpr int cursorRoom = 1;

} // namespace

TextView::TextView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Editing begins with a tap (the window's InputRouter gives the focus then) or in code:
    // never with a press that may still become a drag, nor because the window came up.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // The box paints behind the text; the viewport stays see-through.
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(cursorRoom);
    placeText();
    // The phone shows no scroll bar at rest; a drag, the wheel and the keys still scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    attachTo(this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the width, yet a trailing space may hang past it and give the
    // sideways bar a little range, which under right-to-left shifts every line by that
    // much. Nothing here scrolls sideways.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (maximum != 0) {
            horizontalScrollBar()->setRange(0, 0);
        }
    });
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_replacingText) {
            return;
        }
        if (m_allowsChange && !m_allowsChange(toPlainText())) {
            takeBackEdit();
            return;
        }
        m_allowedText = toPlainText();
        if (!m_allowedText.isEmpty()) {
            m_placeholderShown = false;
        }
        emit didChange();
    });
}

TextView::~TextView()
{
    // The bar lives in the window while editing, outside this view's children.
    delete m_doneBar;
}

bool TextView::canFollow(const QPointF &movement) const
{
    const QScrollBar *lines = verticalScrollBar();
    if (std::abs(movement.y()) <= std::abs(movement.x())) {
        return false;
    }
    // A finger going down brings the earlier lines in.
    return movement.y() > 0 ? lines->value() > lines->minimum() : lines->value() < lines->maximum();
}

void TextView::beginDrag(const QPointF &globalStart, quint64)
{
    m_dragStartY = globalStart.y();
    m_dragStartLine = verticalScrollBar()->value();
}

void TextView::dragTo(const QPointF &globalPosition, quint64)
{
    // The text scrolls by whole lines: a line for each line's height the finger goes.
    const qreal lines = (m_dragStartY - globalPosition.y()) / fontMetrics().lineSpacing();
    verticalScrollBar()->setValue(m_dragStartLine + qRound(lines));
}

void TextView::setText(const QString &text)
{
    m_placeholderShown = false;
    replaceText(text);
}

void TextView::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    viewport()->update();
}

void TextView::showPlaceholder()
{
    replaceText({});
    m_placeholderShown = true;
    viewport()->update();
}

bool TextView::isShowingPlaceholder() const
{
    return m_placeholderShown && document()->isEmpty();
}

void TextView::setChangeFilter(std::function<bool(const QString &)> allows)
{
    m_allowsChange = std::move(allows);
}

int TextView::fittingHeight() const
{
    const qreal room = document()->documentMargin();
    qreal textHeight = 0.0;
    if (isShowingPlaceholder() && !m_placeholder.isEmpty()) {
        // As paintEvent() lays the placeholder out.
        const QRectF area(0.0, 0.0, viewport()->width() - 2.0 * room, QWIDGETSIZE_MAX);
        textHeight = QFontMetricsF(font()).boundingRect(area, Qt::TextWordWrap, m_placeholder).height();
    } else {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            textHeight += blockBoundingRect(block).height();
        }
    }
    const QMargins margins = viewportMargins();
    const int chrome = margins.top() + margins.bottom() + 2 * frameWidth();
    return chrome + qCeil(textHeight + 2.0 * room);
}

void TextView::setTextColor(const QColor &color)
{
    ViewPalette::setColor(this, QPalette::Text, color);
}

void TextView::setPlaceholderColor(const QColor &color)
{
    ViewPalette::setColor(this, QPalette::PlaceholderText, color);
}

void TextView::setTextInsets(const QMargins &insets)
{
    m_insets = insets;
    placeText();
}

void TextView::placeText()
{
    // A plain text layout does not mirror its alignment: lines, and the cursor of an
    // empty input, keep to the leading side only when told which side that is. Each
    // paragraph still reads in the direction of its own first letter.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    document()->setDefaultTextOption(option);
    const QMargins logical(rightToLeft ? m_insets.right() : m_insets.left(), m_insets.top(),
                           rightToLeft ? m_insets.left() : m_insets.right(), m_insets.bottom());
    setViewportMargins((logical - QMargins(cursorRoom, cursorRoom, cursorRoom, cursorRoom)) | QMargins());
}

void TextView::setBoxLook(const BoxLook &look)
{
    m_box = look;
    update();
}

void TextView::setDoneBar(DoneBar *bar)
{
    delete m_doneBar;
    m_doneBar = bar;
    if (!bar) {
        return;
    }
    bar->hide();
    bar->setParent(this);
    connect(bar, &DoneBar::doneTapped, this, &TextView::endEditing);
    if (isEditing()) {
        showDoneBar();
    }
}

void TextView::endEditing()
{
    clearFocus();
    // Without an active window no focus-out comes; editing ends all the same.
    if (m_editing.end()) {
        finishEditing();
    }
}

bool TextView::event(QEvent *event)
{
    // The scroll area's own paint event would draw a frame; this view draws its box.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        m_box.paintBackground(painter, rect());
        m_box.paintBorder(painter, rect());
        return true;
    }
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeText();
    }
    if (event->type() == InputRouter::touchCancel()) {
        letGoOfPress();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void TextView::mousePressEvent(QMouseEvent *event)
{
    m_cursorBeforePress = textCursor();
    m_pressPosition = event->position();
    QPlainTextEdit::mousePressEvent(event);
}

void TextView::letGoOfPress()
{
    // A scroll took the drag that began here. The input ends the selection the press began
    // (and the scrolling along with it, which would fight the drag), and the caret goes
    // back to where it was, out of sight or not: on the phone a drag never moves it.
    const int shownLine = verticalScrollBar()->value();
    QMouseEvent release(QEvent::MouseButtonRelease, m_pressPosition, viewport()->mapToGlobal(m_pressPosition),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    mouseReleaseEvent(&release);
    setTextCursor(m_cursorBeforePress);
    verticalScrollBar()->setValue(shownLine);
}

int TextView::bottomOfWholeLines() const
{
    const int height = viewport()->height();
    const QPointF offset = contentOffset();
    bool first = true;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF frame = blockBoundingGeometry(block).translated(offset);
        if (frame.top() >= height) {
            break;
        }
        const QTextLayout *layout = block.layout();
        for (int index = 0; layout && index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            const qreal top = frame.top() + line.y();
            // A view too low for even one line still shows the first one.
            if (top + line.height() > height && !first) {
                return qCeil(top);
            }
            first = false;
        }
    }
    return height;
}

void TextView::paintEvent(QPaintEvent *event)
{
    // Only whole lines show: a line the text area has no room for is left out until it
    // scrolls in, rather than cut through above the box's bottom padding. The text is
    // drawn clipped to the area of the whole lines.
    const int wholeBottom = bottomOfWholeLines();
    if (wholeBottom < viewport()->height()) {
        QPaintEvent trimmed(event->region() & QRect(0, 0, viewport()->width(), wholeBottom));
        QPlainTextEdit::paintEvent(&trimmed);
    } else {
        QPlainTextEdit::paintEvent(event);
    }
    if (!isShowingPlaceholder() || m_placeholder.isEmpty()) {
        return;
    }
    QPainter painter(viewport());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int alignment = int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignTop));
    const int room = int(document()->documentMargin());
    painter.drawText(viewport()->rect().marginsRemoved(QMargins(room, room, room, room)),
                     alignment | Qt::TextWordWrap, m_placeholder);
}

void TextView::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (m_editing.focusIn()) {
        beginEditing();
    }
}

void TextView::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (m_editing.focusOut(event->reason())) {
        finishEditing();
    }
}

void TextView::dropEvent(QDropEvent *event)
{
    // A drop inserts through the same path as a paste; only a paste is reported.
    m_dropping = true;
    QPlainTextEdit::dropEvent(event);
    m_dropping = false;
}

void TextView::keyPressEvent(QKeyEvent *event)
{
    // What typing the key would put in place of the selection: its text, unless that is a
    // control character (a shortcut), or a line break for Return.
    QString typed = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_returnKeyEndsEditing) {
            event->accept();
            endEditing();
            return;
        }
        typed = QStringLiteral("\n");
    } else if (std::any_of(typed.cbegin(), typed.cend(),
                           [](QChar c) { return c.category() == QChar::Other_Control; })) {
        typed.clear();
    }
    if (!allowsInserting(typed)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextView::inputMethodEvent(QInputMethodEvent *event)
{
    if (!allowsInserting(event->commitString())) {
        // The composition goes away with nothing put in.
        QInputMethodEvent nothing;
        QPlainTextEdit::inputMethodEvent(&nothing);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextView::insertFromMimeData(const QMimeData *source)
{
    if (!allowsInserting(source->text())) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
    if (!m_dropping) {
        emit pasted();
    }
}

void TextView::beginEditing()
{
    m_placeholderShown = false;
    viewport()->update();
    showDoneBar();
    emit didBeginEditing();
}

void TextView::finishEditing()
{
    if (m_doneBar) {
        m_doneBar->fall();
    }
    if (document()->isEmpty()) {
        m_placeholderShown = true;
        viewport()->update();
    }
    emit didEndEditing();
}

void TextView::replaceText(const QString &text)
{
    m_replacingText = true;
    setPlainText(text);
    m_replacingText = false;
    m_allowedText = toPlainText();
}

bool TextView::allowsInserting(const QString &inserted) const
{
    if (!m_allowsChange || inserted.isEmpty()) {
        return true;
    }
    const QTextCursor cursor = textCursor();
    QString text = toPlainText();
    text.replace(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), inserted);
    return m_allowsChange(text);
}

void TextView::takeBackEdit()
{
    const int grown = int(toPlainText().size() - m_allowedText.size());
    const int position = std::clamp(textCursor().position() - grown, 0, int(m_allowedText.size()));
    m_replacingText = true;
    QTextCursor restore(document());
    restore.select(QTextCursor::Document);
    restore.insertText(m_allowedText);
    m_replacingText = false;
    // The refused text is in the undo history now; undo must never bring it back.
    document()->clearUndoRedoStacks();
    QTextCursor cursor = textCursor();
    cursor.setPosition(position);
    setTextCursor(cursor);
}

void TextView::showDoneBar()
{
    if (!m_doneBar) {
        return;
    }
    // Where the keyboard would rise: along the window's bottom edge.
    QWidget *host = window();
    if (m_doneBar->parentWidget() != host) {
        m_doneBar->fall();
        m_doneBar->setParent(host);
    }
    m_doneBar->rise();
}
