#include "AlertController.h"

#include "Platform/UI/Theme/ViewPalette.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// The phone's alert is 270 points wide; an action sheet keeps 8 points from the sides.
// An alert's actions are 44 points high, a sheet's 57.
constexpr int alertWidth = 270;
constexpr int sheetMargin = 8;
constexpr int alertActionHeight = 44;
constexpr int sheetActionHeight = 57;
constexpr int cornerRadius = 14;
constexpr int separatorWidth = 1;
// A title keeps this much room from its button's sides.
constexpr int actionTitleMargin = 8;
constexpr int textFieldHeight = 30;
constexpr int textFieldPadding = 4;
constexpr int textFieldCornerRadius = 7;
// A popover is as wide as the phone's, keeps this far from the window's sides, and its
// arrow is this tall and twice as wide.
constexpr int popoverWidth = 304;
constexpr int popoverMargin = 16;
constexpr int arrowHeight = 13;

struct PendingAnswer
{
    QString actionTitle;
    QString text;
};

std::optional<PendingAnswer> &pendingAnswer()
{
    static std::optional<PendingAnswer> answer;
    return answer;
}

QPointer<AlertController> &shownLast()
{
    static QPointer<AlertController> alert;
    return alert;
}

// The window behind the card, dimmed (clear behind a popover); it swallows every
// click, and a click on it runs `tapped` when there is one.
class Backdrop : public QWidget
{
public:
    Backdrop(QColor color, std::function<void()> tapped)
        : m_color(color)
        , m_tapped(std::move(tapped))
    {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_color); }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_tapped) {
            m_tapped();
        }
    }

private:
    QColor m_color;
    std::function<void()> m_tapped;
};

// A rounded card that paints its own background; a popover's card has an arrow on
// top, its tip at `arrowTipX`, in the arrowHeight above the rounded part.
class Card : public QWidget
{
public:
    using QWidget::QWidget;

    void setArrowTipX(int x)
    {
        m_arrowTipX = x;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AlertController::look().card);
        if (!m_arrowTipX) {
            painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
            return;
        }
        painter.drawRoundedRect(rect().adjusted(0, arrowHeight, 0, 0), cornerRadius, cornerRadius);
        const qreal tip = *m_arrowTipX;
        painter.drawPolygon(QPolygonF{QPointF(tip, 0), QPointF(tip + 2 * arrowHeight, arrowHeight + 1),
                                      QPointF(tip - 2 * arrowHeight, arrowHeight + 1)});
    }

private:
    std::optional<int> m_arrowTipX;
};

QFont actionFont(const AlertController::Action &action)
{
    QFont font = AlertController::look().actionFont;
    font.setBold(action.style == AlertController::ActionStyle::cancel);
    return font;
}

// An action's button; a separator line runs above it unless it is first in its card.
QPushButton *actionButton(const AlertController::Action &action, AlertController::Style style,
                          QWidget *parent, bool separatorAbove)
{
    const AlertController::Look &look = AlertController::look();
    auto *button = new QPushButton(action.title, parent);
    button->setObjectName(QStringLiteral("alertAction:") + action.title);
    button->setFlat(true);
    button->setFixedHeight(style == AlertController::Style::actionSheet ? sheetActionHeight
                                                                        : alertActionHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(actionFont(action));
    const QColor color =
        action.style == AlertController::ActionStyle::destructive ? look.destructive : look.action;
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; border-top: %2px solid %3; "
                                         "background: transparent; }")
                              .arg(color.name())
                              .arg(separatorAbove ? separatorWidth : 0)
                              .arg(look.separator.name()));
    return button;
}

// Two actions share a row when each title fits its half whole.
bool fitSideBySide(const AlertController::Action &first, const AlertController::Action &second)
{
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
    ViewPalette::setColor(field, QPalette::PlaceholderText, look.secondaryText);
}

} // namespace

AlertController::AlertController(const QString &title, const QString &message, Style style)
    : m_alertTitle(title)
    , m_message(message)
    , m_style(style)
{
    setModalPresentationStyle(PresentationStyle::custom);
}

AlertController::Look &AlertController::look()
{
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
    for (const QPointer<QLineEdit> &field : m_textFields) {
        if (field) {
            fields << field;
        }
    }
    return fields;
}

QWidget *AlertController::loadView()
{
    const Look &look = this->look();
    const bool popover = isPopover();
    std::function<void()> tappedOutside;
    if (popover) {
        const auto cancel = std::find_if(m_actions.cbegin(), m_actions.cend(), [](const Action &action) {
            return action.style == ActionStyle::cancel;
        });
        tappedOutside = [this, title = cancel != m_actions.cend() ? cancel->title : QString()] {
            if (!title.isEmpty()) {
                tap(title);
            } else if (!m_answered) {
                m_answered = true;
                dismiss(true);
            }
        };
    }
    auto *backdrop = new Backdrop(popover ? QColor(Qt::transparent) : look.backdrop, tappedOutside);
    backdrop->setObjectName(QStringLiteral("alert"));
    auto *card = new Card(backdrop);
    card->setObjectName(QStringLiteral("alertCard"));
    auto *column = new QVBoxLayout(card);
    const bool hasText = !m_alertTitle.isEmpty() || !m_message.isEmpty() || !m_textFieldSetups.isEmpty();
    const bool arrow = popover && m_popoverAnchor->arrow == PopoverArrow::up;
    column->setContentsMargins(0, (hasText ? 16 : 0) + (arrow ? arrowHeight : 0), 0, 0);
    column->setSpacing(4);

    const auto addLabel = [&](const QString &text, const QFont &font, const QColor &color, const char *name) {
        if (text.isEmpty()) {
            return;
        }
        auto *label = new QLabel(text, card);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        ViewPalette::setColor(label, QPalette::WindowText, color);
        label->setContentsMargins(16, 0, 16, 0);
        column->addWidget(label);
    };
    addLabel(m_alertTitle, m_style == Style::alert ? look.titleFont : look.sheetTitleFont,
             m_style == Style::alert ? look.text : look.secondaryText, "alertTitle");
    addLabel(m_message, look.messageFont, m_style == Style::alert ? look.text : look.secondaryText,
             "alertMessage");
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
        m_textFields.append(field);
    }
    if (hasText) {
        column->addSpacing(12);
    }

    const auto addButton = [this](const Action &action, QWidget *parent, bool separatorAbove) {
        QPushButton *button = actionButton(action, m_style, parent, separatorAbove);
        connect(button, &QPushButton::clicked, this, [this, title = action.title] { tap(title); });
        return button;
    };
    // On an action sheet the cancel action stands apart, below the card.
    QWidget *cancelCard = nullptr;
    QList<const Action *> inCard;
    for (const Action &action : m_actions) {
        const bool apart = m_style == Style::actionSheet && action.style == ActionStyle::cancel;
        if (apart && !popover) {
            cancelCard = new Card(backdrop);
            auto *cancelColumn = new QVBoxLayout(cancelCard);
            cancelColumn->setContentsMargins(0, 0, 0, 0);
            cancelColumn->addWidget(addButton(action, cancelCard, false));
        } else if (!apart) {
            inCard << &action;
        }
    }
    // The actions stand edge to edge, a hairline between each two; two that fit share a
    // row, which mirrors in a right-to-left language.
    const bool sideBySide =
        m_style == Style::alert && inCard.size() == 2 && fitSideBySide(*inCard[0], *inCard[1]);
    auto *actions = new QBoxLayout(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    actions->setSpacing(0);
    for (qsizetype i = 0; i < inCard.size(); ++i) {
        if (sideBySide && i > 0) {
            auto *between = new QWidget(card);
            between->setFixedWidth(separatorWidth);
            ViewPalette::setBackgroundColor(between, look.separator);
            actions->addWidget(between);
        }
        actions->addWidget(addButton(*inCard[i], card, hasText || (!sideBySide && i > 0)));
    }
    column->addLayout(actions);

    // The card's place follows the window: centred for an alert, at the bottom for a sheet.
    class Placement : public QObject
    {
    public:
        Placement(QWidget *backdrop, Card *card, QWidget *cancelCard, Style style, AlertController *alert)
            : QObject(backdrop)
            , m_backdrop(backdrop)
            , m_card(card)
            , m_cancelCard(cancelCard)
            , m_style(style)
            , m_alert(alert)
        {
            backdrop->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
                place();
            }
            return false;
        }

    private:
        // Wrapped texts make the card taller as it gets narrower.
        int cardHeight(int width) const
        {
            QLayout *layout = m_card->layout();
            return layout && layout->hasHeightForWidth() ? layout->heightForWidth(width)
                                                         : m_card->sizeHint().height();
        }

        void place()
        {
            const QRect area = m_backdrop->rect();
            if (m_alert->isPopover()) {
                placePopover(*m_alert->popoverAnchor());
                return;
            }
            if (m_style == Style::alert) {
                const int height = cardHeight(alertWidth);
                m_card->setGeometry((area.width() - alertWidth) / 2, (area.height() - height) / 2, alertWidth,
                                    height);
                return;
            }
            const int width = std::min(area.width() - 2 * sheetMargin, 500);
            const int left = (area.width() - width) / 2;
            int bottom = area.height() - m_alert->safeAreaInsets().bottom() - sheetMargin;
            if (m_cancelCard) {
                m_cancelCard->setGeometry(left, bottom - sheetActionHeight, width, sheetActionHeight);
                bottom -= sheetActionHeight + sheetMargin;
            }
            const int height = cardHeight(width);
            m_card->setGeometry(left, bottom - height, width, height);
        }

        // Below the anchor, the arrow's tip on it, the card as near centred on it as the
        // window's sides allow; without an arrow, centred on it as near as they allow.
        void placePopover(const PopoverAnchor &anchor)
        {
            const QRect area = m_backdrop->rect();
            const QPointF spot = anchor.sourceView
                                     ? QPointF(anchor.sourceView->mapTo(m_backdrop->window(), QPoint(0, 0))) +
                                           anchor.sourceRect.center()
                                     : QPointF(area.center());
            const QPoint tip = m_backdrop->mapFrom(m_backdrop->window(), spot.toPoint());
            const int width = std::min(popoverWidth, area.width() - 2 * popoverMargin);
            const int height = cardHeight(width);
            const auto within = [](int start, int length, int room) {
                return std::clamp(start, popoverMargin,
                                  std::max(popoverMargin, room - popoverMargin - length));
            };
            const int left = within(tip.x() - width / 2, width, area.width());
            if (anchor.arrow == PopoverArrow::none) {
                m_card->setGeometry(left, within(tip.y() - height / 2, height, area.height()), width, height);
                return;
            }
            m_card->setGeometry(left, tip.y(), width, height);
            m_card->setArrowTipX(tip.x() - left);
        }

        QWidget *m_backdrop;
        Card *m_card;
        QWidget *m_cancelCard;
        Style m_style;
        AlertController *m_alert;
    };
    new Placement(backdrop, card, cancelCard, m_style, this);
    return backdrop;
}

void AlertController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    shownLast() = this;
    if (auto answer = std::exchange(pendingAnswer(), std::nullopt)) {
        if (!m_textFields.isEmpty() && m_textFields.first()) {
            m_textFields.first()->setText(answer->text);
        }
        tap(answer->actionTitle);
    }
}

void AlertController::tap(const QString &actionTitle)
{
    if (m_answered) {
        return;
    }
    const auto found = std::find_if(m_actions.begin(), m_actions.end(), [&actionTitle](const Action &action) {
        return action.title == actionTitle;
    });
    if (found == m_actions.end()) {
        return;
    }
    m_answered = true;
    const std::function<void()> handler = found->handler;
    dismiss(true, [handler] {
        if (handler) {
            handler();
        }
    });
}
