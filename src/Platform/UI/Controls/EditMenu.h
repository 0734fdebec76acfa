#pragma once

#include "Platform/UI/Window/EditMenuRole.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The phone's edit menu over a text input (a QLineEdit or a QPlainTextEdit): a dark
// rounded bar of the edits that apply to it now (cut and copy with a selection, paste
// with text on the clipboard, select all with text not all selected), standing above
// the spot it was opened at, in the window, in the system font. A choice makes the
// edit and closes the menu, but for select all, after which the menu offers what
// applies to the new selection. The input losing the focus or going closes it; so do a
// press elsewhere and a key, which the window's InputRouter sees. It takes no focus, so
// the input keeps editing.
//
// The window's InputRouter opens it over any text input, on a long press or a right
// click, in place of Qt's own context menu, once the app has installed it as the router's
// (installAsOpener) at start. The app installs the menu's words in its interface language
// at start too; without them no menu opens.
class EditMenu : public QWidget, public EditMenuRole
{
    Q_OBJECT

public:
    enum class Edit
    {
        cut,
        copy,
        paste,
        selectAll
    };

    struct Titles
    {
        QString cut;
        QString copy;
        QString paste;
        QString selectAll;
    };
    static void setTitles(const Titles &titles);
    // Makes this menu the one the window's InputRouter opens over text inputs.
    static void installAsOpener();

    // The phone's menu: its height and its gap to the spot it points at.
    static constexpr int menuHeight = 36;
    static constexpr int gap = 8;

    // Opens the menu over `input` at `globalSpot`, in place of any menu open in its window.
    // Returns the menu, or null when no edit applies or no words are installed.
    static EditMenu *open(QWidget *input, const QPoint &globalSpot);
    // The menu open in `input`'s window, if any.
    static EditMenu *shownIn(const QWidget *input);

    QWidget *input() const { return m_input; }
    QList<Edit> edits() const { return m_edits; }
    // Where an edit's item sits in the menu; empty for an edit it does not offer.
    QRect itemRect(Edit edit) const;
    // Makes the edit, as a tap on its item does.
    void choose(Edit edit);
    void dismiss() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    EditMenu(QWidget *input, const QPoint &globalSpot);
    // Recounts the edits that apply and places the menu; false when none applies.
    bool layOut();
    int itemAt(const QPoint &point) const;

    QPointer<QWidget> m_input;
    QPoint m_globalSpot;
    QList<Edit> m_edits;
    // The items' bounds from the leading end, in the order of m_edits.
    QList<QRect> m_items;
    int m_pressedItem = -1;
};
