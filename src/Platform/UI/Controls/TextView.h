#pragma once

#include "BoxLook.h"
#include "DoneBar.h"
#include "EditingFocus.h"
#include "Platform/UI/Window/ScrollRole.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

// A multi-line text input in a box of its own look. While it holds no text it can
// show a placeholder: at first, when editing ends with no text, and after
// showPlaceholder(); beginning to edit hides it. The focus stands in for the phone's
// editing: gaining it begins editing, losing it (or endEditing()) ends it. It takes the
// focus only from a tap (the window's InputRouter gives it at the release) or from code,
// never from a touch that becomes a drag, nor because the window came up. The text and
// placeholder colours are the palette's Text and PlaceholderText unless set here.
//
// A button beside the input that must not end editing (paste, clear) takes
// Qt::NoFocus, and so do the widgets it sits in: a click on it then moves no focus.
//
// Text taller than the view scrolls: a drag follows it while the text can move that way,
// and at the text's end the window's InputRouter hands the drag on to the page around.
class TextView : public QPlainTextEdit, public ScrollRole
{
    Q_OBJECT

public:
    explicit TextView(QWidget *parent = nullptr);
    ~TextView() override;

    QString text() const { return toPlainText(); }
    // Shows the text in the text colour, an empty one too: the placeholder comes back
    // only when editing ends with no text. Emits no didChange().
    void setText(const QString &text);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    // Empties the input and shows the placeholder until the user types or begins editing.
    void showPlaceholder();
    bool isShowingPlaceholder() const;

    void setTextColor(const QColor &color);
    void setPlaceholderColor(const QColor &color);
    // Room between the box and the text. Left and right are the leading and trailing
    // sides: they swap under a right-to-left layout.
    void setTextInsets(const QMargins &insets);
    void setBoxLook(const BoxLook &look);
    const BoxLook &boxLook() const { return m_box; }

    // The bar shown at the bottom of the window while editing; its item ends editing.
    // The text view owns it; null takes it away.
    void setDoneBar(DoneBar *bar);
    DoneBar *doneBar() const { return m_doneBar; }

    // Decides whether an edit by the user may stand, from the text it would leave. Typing,
    // a paste or a drop that is refused puts nothing in: the user sees no change and
    // didChange() is not emitted. Any other refused edit is taken back whole after the
    // fact, and the undo history with it. Text set in code is not checked.
    void setChangeFilter(std::function<bool(const QString &text)> allows);

    // The height that shows all of the text (or, while it shows, the placeholder) at
    // the view's current width, insets included.
    int fittingHeight() const;

    bool isEditing() const { return m_editing.isEditing(); }
    // Gives up the focus and with it the editing.
    void endEditing();

    // The return key as the keyboard's done key: pressing it ends editing and types no
    // line break. Line breaks that come in a paste are kept.
    bool returnKeyEndsEditing() const { return m_returnKeyEndsEditing; }
    void setReturnKeyEndsEditing(bool ends) { m_returnKeyEndsEditing = ends; }

    // Only up and down, and only while there is more text that way.
    bool canFollow(const QPointF &movement) const override;
    void beginDrag(const QPointF &globalStart, quint64 timestamp) override;
    void dragTo(const QPointF &globalPosition, quint64 timestamp) override;
    // The text stops with the finger.
    void endDrag(const QPointF &, quint64) override {}
    void cancelDrag() override {}

signals:
    void didBeginEditing();
    void didEndEditing();
    // The user changed the text: typing, deleting, pasting. setText() and
    // showPlaceholder() do not emit it.
    void didChange();
    // Text came in from the clipboard.
    void pasted();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void beginEditing();
    void finishEditing();
    void placeText();
    // The viewport's y below the last line that shows whole.
    int bottomOfWholeLines() const;
    void replaceText(const QString &text);
    // Whether the filter allows `inserted` in place of the selection.
    bool allowsInserting(const QString &inserted) const;
    void takeBackEdit();
    void letGoOfPress();
    void showDoneBar();

    QString m_placeholder;
    QMargins m_insets;
    bool m_placeholderShown = true;
    bool m_replacingText = false;
    bool m_dropping = false;
    bool m_returnKeyEndsEditing = false;
    std::function<bool(const QString &)> m_allowsChange;
    // The text as the last allowed edit (or code) left it.
    QString m_allowedText;
    EditingFocus m_editing;
    // Where the drag that scrolls the text began, and the first line shown then.
    qreal m_dragStartY = 0.0;
    int m_dragStartLine = 0;
    // The caret before the last press, and where that press landed on the viewport.
    QTextCursor m_cursorBeforePress;
    QPointF m_pressPosition;
    BoxLook m_box;
    QPointer<DoneBar> m_doneBar;
};
