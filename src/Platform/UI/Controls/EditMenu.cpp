/*
 * Shows a dark bar of the edits that apply to a QLineEdit or QPlainTextEdit. open() closes any
 * menu already in the window, builds a new one and lets layOut work out the edits from the input's
 * state and the clipboard. layOut then sizes the items from the leading end and places the bar;
 * with no edits the menu is deleted and open() returns null. One static set of titles serves every
 * menu. A press and a release on the same item call choose(), which calls the input's slot of that
 * name and then closes the menu, except after select all, when it lays itself out again.
 */
#include "EditMenu.h"

#include "Platform/UI/Theme/Fonts.h"
#include "Platform/UI/Window/Window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace {

// The phone's dark edit menu.
const QColor menuBackground(0x3A, 0x3A, 0x3C);
const QColor pressedBackground(0x54, 0x54, 0x58);
const QColor separatorColor(0x54, 0x54, 0x58);
const QColor titleColor(Qt::white);
constexpr qreal cornerRadius = 8;
constexpr qreal titleSize = 14;
// Room on each side of an item's title.
constexpr int itemPadding = 12;
// The menu keeps this far inside the window's sides.
constexpr int windowMargin = 8;

// One static set of titles, which setTitles replaces for every menu opened afterwards.
EditMenu::Titles &installedTitles()
{
    static EditMenu::Titles titles;
    return titles;
}

QString titleOf(EditMenu::Edit edit)
{
    const EditMenu::Titles &titles = installedTitles();
    switch (edit) {
    case EditMenu::Edit::cut:
        return titles.cut;
    case EditMenu::Edit::copy:
        return titles.copy;
    case EditMenu::Edit::paste:
        return titles.paste;
    case EditMenu::Edit::selectAll:
        return titles.selectAll;
    }
    // Reached only for a value outside the four enumerators.
    return {};
}

// What the input holds now, for the two kinds of text input the app has.
struct InputState
{
    // These defaults describe an input that offers nothing: read-only, empty and unselected give
    // editsFor an empty list, so any other kind of widget gets no menu.
    bool readOnly = true;
    bool hasSelection = false;
    bool allSelected = false;
    bool empty = true;
};

InputState stateOf(const QWidget *input)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(input)) {
        return {line->isReadOnly(), line->hasSelectedText(),
                line->selectedText().size() == line->text().size(), line->text().isEmpty()};
    }
    if (const auto *area = qobject_cast<const QPlainTextEdit *>(input)) {
        const QTextCursor cursor = area->textCursor();
        // characterCount includes the document's final paragraph separator, so "abc" counts 4 and
        // the length is 3.
        const int length = area->document()->characterCount() - 1;
        return {area->isReadOnly(), cursor.hasSelection(),
                cursor.selectionStart() == 0 && cursor.selectionEnd() == length, length == 0};
    }
    return {};
}

bool clipboardHoldsText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // Text that is empty counts as no text, so paste is not offered for it.
    return data && data->hasText() && !data->text().isEmpty();
}

QList<EditMenu::Edit> editsFor(const QWidget *input)
{
    using Edit = EditMenu::Edit;
    const InputState state = stateOf(input);
    QList<Edit> edits;
    // The order of the appends is the order shown. An editable "hello" that is all selected, with
    // text on the clipboard, gives cut, copy and paste, with no select all.
    if (state.hasSelection && !state.readOnly) {
        edits.append(Edit::cut);
    }
    if (state.hasSelection) {
        edits.append(Edit::copy);
    }
    if (!state.readOnly && clipboardHoldsText()) {
        edits.append(Edit::paste);
    }
    if (!state.empty && !state.allSelected) {
        edits.append(Edit::selectAll);
    }
    return edits;
}

// Both kinds of input have these edits as slots of the same names.
const char *slotOf(EditMenu::Edit edit)
{
    switch (edit) {
    case EditMenu::Edit::cut:
        return "cut";
    case EditMenu::Edit::copy:
        return "copy";
    case EditMenu::Edit::paste:
        return "paste";
    case EditMenu::Edit::selectAll:
        return "selectAll";
    }
    return "";
}

} // namespace

void EditMenu::setTitles(const Titles &titles)
{
    installedTitles() = titles;
}

void EditMenu::installAsOpener()
{
    // The opener drops the returned menu, since the menu owns itself once shown.
    EditMenuRole::setOpener([](QWidget *input, const QPoint &globalSpot) { open(input, globalSpot); });
}

EditMenu *EditMenu::open(QWidget *input, const QPoint &globalSpot)
{
    // An empty cut title means no titles were installed, so no menu opens.
    if (!input || installedTitles().cut.isEmpty()) {
        return nullptr;
    }
    if (EditMenu *shown = shownIn(input)) {
        // The old menu hides at once and is deleted later, so a window shows one menu at a time.
        shown->dismiss();
    }
    auto *menu = new EditMenu(input, globalSpot);
    if (!menu->layOut()) {
        // The menu was never shown, so it is deleted at once.
        delete menu;
        return nullptr;
    }
    menu->show();
    menu->raise();
    return menu;
}

EditMenu *EditMenu::shownIn(const QWidget *input)
{
    return input ? dynamic_cast<EditMenu *>(EditMenuRole::shownIn(input->window())) : nullptr;
}

EditMenu::EditMenu(QWidget *input, const QPoint &globalSpot)
    : QWidget(input->window())
    , m_input(input)
    , m_globalSpot(globalSpot)
{
    setObjectName(QStringLiteral("editMenu"));
    attachTo(this);
    setFocusPolicy(Qt::NoFocus);
    setFont(Fonts::systemFont(titleSize));
    // With a translucent background, the corners outside the rounded path stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    connect(input, &QObject::destroyed, this, &EditMenu::dismiss);
    // Only focus leaving this input closes the menu; other focus moves in the window do not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old && old == m_input) {
            dismiss();
        }
    });
}

bool EditMenu::layOut()
{
    // m_input is null once the input has been destroyed, and then no edit applies.
    m_edits = m_input ? editsFor(m_input) : QList<Edit>();
    if (m_edits.isEmpty()) {
        return false;
    }
    const QFontMetrics metrics(font());
    m_items.clear();
    int width = 0;
    for (const Edit edit : m_edits) {
        const int itemWidth = metrics.horizontalAdvance(titleOf(edit)) + 2 * itemPadding;
        m_items.append(QRect(width, 0, itemWidth, menuHeight));
        width += itemWidth;
    }
    const QWidget *shownIn = parentWidget();
    const QPoint spot = shownIn->mapFromGlobal(m_globalSpot);
    const int topLimit = Window::safeAreaInsets(shownIn).top() + windowMargin;
    // In a window 400 wide, a menu 200 wide at spot x 350 gives 250, clamped to 400 - 8 - 200 =
    // 192. The max keeps the upper bound at or above the lower one when the menu is wider than the
    // window, as std::clamp requires, and the menu then starts at the margin.
    const int x = std::clamp(spot.x() - width / 2, windowMargin,
                             std::max(windowMargin, shownIn->width() - windowMargin - width));
    // Above the spot where there is room, as the phone does; else below it.
    const int above = spot.y() - gap - menuHeight;
    // At spot y 100 the menu would start at 100 - 8 - 36 = 56. If topLimit is 60 (a top inset of
    // 52 plus 8), the menu goes below the spot, at 108.
    setGeometry(x, above >= topLimit ? above : spot.y() + gap, width, menuHeight);
    update();
    return true;
}

QRect EditMenu::itemRect(Edit edit) const
{
    const int index = int(m_edits.indexOf(edit));
    if (index < 0) {
        return {};
    }
    const QRect item = m_items.at(index);
    // Under a right-to-left interface the first item stands at the right.
    return layoutDirection() == Qt::RightToLeft
               ? QRect(width() - item.right() - 1, 0, item.width(), menuHeight)
               : item;
}

int EditMenu::itemAt(const QPoint &point) const
{
    for (int index = 0; index < m_edits.size(); ++index) {
        // Hit testing goes through itemRect, so taps land on the same mirrored rects that painting
        // uses.
        if (itemRect(m_edits.at(index)).contains(point)) {
            return index;
        }
    }
    return -1;
}

void EditMenu::choose(Edit edit)
{
    if (!m_input || !m_edits.contains(edit)) {
        return;
    }
    // The call goes by slot name, since both input classes have slots with these names.
    QMetaObject::invokeMethod(m_input, slotOf(edit));
    // With all of it selected, the menu offers what applies to the selection.
    if (edit != Edit::selectAll || !layOut()) {
        dismiss();
    }
}

void EditMenu::dismiss()
{
    hide();
    // Deleted later so the menu survives the handler or signal that called dismiss.
    deleteLater();
}

void EditMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(outline, menuBackground);
    // Clipping keeps the pressed fill and the separators inside the rounded corners.
    painter.setClipPath(outline);
    for (int index = 0; index < m_edits.size(); ++index) {
        const QRect item = itemRect(m_edits.at(index));
        if (index == m_pressedItem) {
            painter.fillRect(item, pressedBackground);
        }
        if (index > 0) {
            // Each item but the first has a separator at its leading edge, which in a
            // right-to-left layout lies just right of the item.
            const int between = layoutDirection() == Qt::RightToLeft ? item.right() + 1 : item.left();
            painter.fillRect(QRect(between, 0, 1, menuHeight), separatorColor);
        }
        painter.setPen(titleColor);
        painter.drawText(item, Qt::AlignCenter, titleOf(m_edits.at(index)));
    }
}

void EditMenu::mousePressEvent(QMouseEvent *event)
{
    // A press outside every item stores -1, so its release chooses nothing.
    m_pressedItem = itemAt(event->position().toPoint());
    update();
}

void EditMenu::mouseReleaseEvent(QMouseEvent *event)
{
    const int released = itemAt(event->position().toPoint());
    // A choice needs the press and the release on the same item. Dragging to another item and
    // letting go chooses nothing.
    const int pressed = std::exchange(m_pressedItem, -1);
    update();
    if (released >= 0 && released == pressed) {
        choose(m_edits.at(released));
    }
}
