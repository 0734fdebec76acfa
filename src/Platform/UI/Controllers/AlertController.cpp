/*
 * Builds an alert or action sheet as a backdrop widget holding one card, or two when a sheet's
 * cancel action stands apart, and routes every way of answering it through tap. loadView fills the
 * card with the texts, the text fields and the action buttons, then hands sizing and placing to an
 * AlertPlacement on the backdrop. tap answers at most once: it marks the alert answered, dismisses
 * it and hands the chosen handler to the dismissal to run. File-level statics hold one test answer
 * waiting for the next alert to appear and a guarded pointer to the alert shown last.
 */
#include "AlertController.h"

#include "AlertBackdrop.h"
#include "AlertCard.h"
#include "AlertMetrics.h"
#include "AlertPlacement.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Theme/ViewPalette.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

using namespace AlertMetrics;

namespace {

// An answer set up in advance by answerNext and used up by the next alert's viewDidAppear.
struct PendingAnswer
{
    QString actionTitle;
    QString text;
};

// Holds at most one answer: a second answerNext before any alert appears replaces the first.
std::optional<PendingAnswer> &pendingAnswer()
{
    static std::optional<PendingAnswer> answer;
    return answer;
}

// A QPointer, so lastShown returns null once that alert is destroyed.
QPointer<AlertController> &shownLast()
{
    static QPointer<AlertController> alert;
    return alert;
}

// Cancel actions are bold, and fitSideBySide measures with this same font, so the width check
// matches the painted title.
QFont actionFont(const AlertController::Action &action)
{
    QFont font = AlertController::look().actionFont;
    font.setBold(action.style == AlertController::ActionStyle::cancel);
    return font;
}

// Two actions share a row when each title fits its half whole.
bool fitSideBySide(const AlertController::Action &first, const AlertController::Action &second)
{
    // Each half of the alert less the hairline, less the title margins: (270 − 1) / 2 − 16 = 118
    // pixels for each title.
    const int room = (alertWidth - separatorWidth) / 2 - 2 * actionTitleMargin;
    return std::ranges::all_of(std::array{&first, &second}, [room](const AlertController::Action *action) {
        return QFontMetrics(actionFont(*action)).horizontalAdvance(action->title) <= room;
    });
}

// The phone's alert field: a rounded inset a shade darker than the card, its text at the
// message's size.
void styleTextField(QLineEdit *field)
{
    const AlertController::Look &look = AlertController::look();
    field->setFont(look.messageFont);
    field->setFixedHeight(textFieldHeight);
    field->setFrame(false);
    field->setTextMargins(textFieldPadding, 0, textFieldPadding, 0);
    field->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: %3px solid %4; border-radius: %5px; }")
            .arg(look.field.name(), look.text.name())
            .arg(separatorWidth)
            .arg(look.separator.name())
            .arg(textFieldCornerRadius));
    // The placeholder colour goes through the palette, as the style sheet above sets only the
    // typed text's colour.
    ViewPalette::setColor(field, QPalette::PlaceholderText, look.secondaryText);
}

// A title or a message, centred and wrapped, each line in the room its ink needs (a
// fallback font's marks above and below the letters, as Arabic has, are not cut).
QLabel *textLabel(const QString &text, const QFont &font, const QColor &color, const char *name,
                  QWidget *parent)
{
    auto *label = new InsettedLabel(parent);
    label->setText(text);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setTextColor(color);
    // The insets keep the text textMargin (16) from each side of the card, the same room
    // elidedToOneLine reserves.
    label->setEdgeInsets(QMargins(textMargin, 0, textMargin, 0));
    return label;
}

} // namespace

QString AlertController::elidedToOneLine(const QString &text, const QString &before, const QString &after)
{
    const QFontMetricsF metrics(look().messageFont);
    // With `before` and `after` measuring 20, the text gets 270 − 32 − 20 = 218 points and is cut
    // at the right with an ellipsis when wider.
    const qreal room = alertWidth - 2 * textMargin - metrics.horizontalAdvance(before + after);
    return metrics.elidedText(text, Qt::ElideRight, room);
}

QString AlertController::unbreakable(const QString &text)
{
    // A line breaks after a space whatever follows it, but never at a no-break space; a word
    // joiner holds together what stands on either side of it.
    const QString spaced = QString(text).replace(u' ', QChar::Nbsp);
    QString joined;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, spaced);
    qsizetype from = 0;
    // A word joiner goes in at each line boundary inside the string; toNextBoundary returns −1
    // when done, which ends the loop, and the boundaries at the start and the end are skipped, so
    // neither edge gains a joiner.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < spaced.size(); at = breaks.toNextBoundary()) {
        joined += spaced.sliced(from, at - from) + QChar(0x2060);
        from = at;
    }
    return joined + spaced.sliced(from);
}

AlertController::AlertController(const QString &title, const QString &message, Style style)
    : m_alertTitle(title)
    , m_message(message)
    , m_style(style)
{
    setModalPresentationStyle(PresentationStyle::custom);
}

AlertController::Look &AlertController::look()
{
    // One Look for every alert: fields read while the view is built affect alerts built later,
    // while the card colour is read at each paint.
    static Look shared;
    return shared;
}

void AlertController::answerNext(const QString &actionTitle, const QString &text)
{
    pendingAnswer() = PendingAnswer{actionTitle, text};
}

AlertController *AlertController::lastShown()
{
    return shownLast();
}

void AlertController::addAction(const Action &action)
{
    m_actions.append(action);
}

void AlertController::addTextField(const std::function<void(QLineEdit *)> &configure)
{
    m_textFieldSetups.append(configure);
}

QList<QLineEdit *> AlertController::textFields() const
{
    QList<QLineEdit *> fields;
    // Fields already destroyed are skipped, so the list can be shorter than the number of fields
    // added.
    for (const QPointer<QLineEdit> &field : m_textFields) {
        if (field) {
            fields << field;
        }
    }
    return fields;
}

QWidget *AlertController::focusTarget()
{
    const QList<QLineEdit *> fields = textFields();
    // Without a live text field the base class picks the target.
    return fields.isEmpty() ? ViewController::focusTarget() : fields.first();
}

QWidget *AlertController::loadView()
{
    const bool popover = isPopover();
    // A popover's backdrop is clear and a tap on it answers as a tap outside the card; an alert's
    // or plain sheet's backdrop is dimmed and only swallows taps.
    auto *backdrop = new AlertBackdrop(popover ? QColor(Qt::transparent) : look().backdrop,
                                       popover ? popoverTappedOutside() : std::function<void()>());
    backdrop->setObjectName(QStringLiteral("alert"));
    auto *card = new AlertCard(backdrop);
    card->setObjectName(QStringLiteral("alertCard"));
    auto *column = new QVBoxLayout(card);
    // Text fields count as text, so a card with only fields still gets the top margin and the
    // hairline above its first action.
    const bool hasText = !m_alertTitle.isEmpty() || !m_message.isEmpty() || !m_textFieldSetups.isEmpty();
    const bool arrow = popover && m_popoverAnchor->arrow == PopoverArrow::up;
    // 16 above any text plus 13 for an up arrow, since the card paints the arrow in its top
    // arrowHeight pixels: a titled popover with an arrow starts its content 29 down.
    column->setContentsMargins(0, (hasText ? 16 : 0) + (arrow ? arrowHeight : 0), 0, 0);
    column->setSpacing(4);

    addTexts(card, column);
    if (hasText) {
        column->addSpacing(12);
    }
    // A popover gets no cancel card, and makeCardActions leaves cancel out of every sheet's card,
    // so a popover's cancel action is reached only by a tap outside.
    QWidget *cancelCard = popover ? nullptr : makeCancelCard(backdrop);
    column->addLayout(makeCardActions(card, hasText));

    // The placement is parented to the backdrop and deleted with it; it places the cards each time
    // the backdrop shows or resizes.
    new AlertPlacement(backdrop, card, cancelCard, this);
    return backdrop;
}

const AlertController::Action *AlertController::cancelAction() const
{
    // Only the first cancel action counts; the pointer points into m_actions and holds only while
    // that list is unchanged.
    const auto cancel = std::find_if(m_actions.cbegin(), m_actions.cend(), [](const Action &action) {
        return action.style == ActionStyle::cancel;
    });
    return cancel != m_actions.cend() ? &*cancel : nullptr;
}

// A tap outside a popover runs its cancel action; without one, it only closes the popover.
std::function<void()> AlertController::popoverTappedOutside()
{
    const Action *cancel = cancelAction();
    // The title is copied now and tapped by name later; with no cancel action the tap only
    // dismisses, once, guarded by m_answered just as tap is.
    return [this, title = cancel ? cancel->title : QString()] {
        if (!title.isEmpty()) {
            tap(title);
        } else if (!m_answered) {
            m_answered = true;
            dismiss(true);
        }
    };
}

// The title and the message, each when there is one, then the text fields.
void AlertController::addTexts(QWidget *card, QVBoxLayout *column)
{
    const Look &look = this->look();
    // An action sheet draws its title and message in the secondary colour, its title in the
    // smaller sheet font.
    const bool alert = m_style == Style::alert;
    const QColor &textColor = alert ? look.text : look.secondaryText;
    if (!m_alertTitle.isEmpty()) {
        column->addWidget(textLabel(m_alertTitle, alert ? look.titleFont : look.sheetTitleFont, textColor,
                                    "alertTitle", card));
    }
    if (!m_message.isEmpty()) {
        column->addWidget(textLabel(m_message, look.messageFont, textColor, "alertMessage", card));
    }
    // Each field is styled before the caller's setup runs, so setup can override its font, height
    // or style sheet.
    for (const auto &setup : m_textFieldSetups) {
        auto *field = new QLineEdit(card);
        field->setObjectName(QStringLiteral("alertTextField"));
        styleTextField(field);
        if (setup) {
            setup(field);
        }
        auto *row = new QHBoxLayout;
        row->setContentsMargins(16, 8, 16, 4);
        row->addWidget(field);
        column->addLayout(row);
        // Kept through a QPointer, as the card owns the field and may delete it first.
        m_textFields.append(field);
    }
}

// On an action sheet the cancel action stands apart, in a card of its own below the others.
QWidget *AlertController::makeCancelCard(QWidget *backdrop)
{
    // An alert keeps its cancel action among the others, so only sheets get a card of their own
    // for it.
    const Action *cancel = m_style == Style::actionSheet ? cancelAction() : nullptr;
    if (!cancel) {
        return nullptr;
    }
    auto *cancelCard = new AlertCard(backdrop);
    auto *cancelColumn = new QVBoxLayout(cancelCard);
    cancelColumn->setContentsMargins(0, 0, 0, 0);
    // No hairline: the button is first in its own card.
    cancelColumn->addWidget(makeActionButton(*cancel, cancelCard, false));
    return cancelCard;
}

// The actions in the card stand edge to edge, a hairline between each two, and one above
// the first when texts stand above it; two that fit share a row, which mirrors in a
// right-to-left language.
QBoxLayout *AlertController::makeCardActions(QWidget *card, bool belowText)
{
    QList<const Action *> inCard;
    for (const Action &action : m_actions) {
        // Alerts keep every action in the card; sheets drop every cancel action, which stands in
        // its own card or, for a popover, nowhere.
        if (m_style == Style::alert || action.style != ActionStyle::cancel) {
            inCard << &action;
        }
    }
    // Only an alert with exactly two card actions goes in a row, and only when both titles fit:
    // titles 60 and 90 wide, both within 118, share a row.
    const bool sideBySide =
        m_style == Style::alert && inCard.size() == 2 && fitSideBySide(*inCard[0], *inCard[1]);
    auto *actions = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    actions->setSpacing(0);
    for (qsizetype i = 0; i < inCard.size(); ++i) {
        if (sideBySide && i > 0) {
            auto *between = new QWidget(card);
            between->setFixedWidth(separatorWidth);
            ViewPalette::setBackgroundColor(between, look().separator);
            actions->addWidget(between);
        }
        // In a row both buttons get the top hairline only below text; in a column every button
        // after the first gets one, and the first only below text.
        actions->addWidget(makeActionButton(*inCard[i], card, belowText || (!sideBySide && i > 0)));
    }
    return actions;
}

// An action's button; a separator line runs above it unless it is first in its card.
QPushButton *AlertController::makeActionButton(const Action &action, QWidget *parent, bool separatorAbove)
{
    const Look &look = this->look();
    auto *button = new QPushButton(action.title, parent);
    // The name carries the title, so a button can be looked up by its action's title.
    button->setObjectName(QStringLiteral("alertAction:") + action.title);
    // As every button of the phone, it holds no focus: no key taps it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    button->setFixedHeight(m_style == Style::actionSheet ? sheetActionHeight : alertActionHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(actionFont(action));
    const QColor color = action.style == ActionStyle::destructive ? look.destructive : look.action;
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; border-top: %2px solid %3; "
                                         "background: transparent; }")
                              .arg(color.name())
                              .arg(separatorAbove ? separatorWidth : 0)
                              .arg(look.separator.name()));
    // The button taps by title, and tap runs the first action with that title.
    connect(button, &QPushButton::clicked, this, [this, title = action.title] { tap(title); });
    return button;
}

void AlertController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    // Recorded on appearing rather than on construction, so lastShown names an alert that has been
    // on screen.
    shownLast() = this;
    // std::exchange empties the pending answer before tapping, so it answers only this alert even
    // when the handler shows another.
    if (auto answer = std::exchange(pendingAnswer(), std::nullopt)) {
        if (!m_textFields.isEmpty() && m_textFields.first()) {
            m_textFields.first()->setText(answer->text);
        }
        tap(answer->actionTitle);
    }
}

void AlertController::tap(const QString &actionTitle)
{
    // Every tap after the first matching one returns here.
    if (m_answered) {
        return;
    }
    const auto found = std::find_if(m_actions.begin(), m_actions.end(), [&actionTitle](const Action &action) {
        return action.title == actionTitle;
    });
    // An unknown title does nothing and leaves the alert open and still answerable.
    if (found == m_actions.end()) {
        return;
    }
    m_answered = true;
    // The handler is copied out of m_actions and handed to the dismissal to run.
    const std::function<void()> handler = found->handler;
    dismiss(true, [handler] {
        if (handler) {
            handler();
        }
    });
}
