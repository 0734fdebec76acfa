#pragma once

#include "Platform/UI/Theme/Fonts.h"
#include "ViewController.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <optional>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;

// An alert (a card in the middle) or an action sheet (a list of actions at the
// bottom) over a dimmed window. Each action closes it and then runs its handler;
// nothing waits for the answer. Tests can answer the next alert in advance.
//
// An alert's two actions stand side by side when their titles fit; one, or three and
// more, stand in a column.
//
// An action sheet given a popover anchor (as a tablet shows it) stands instead as a
// card below a spot of a view, its arrow pointing up at the spot (or, without an arrow,
// centred on the spot), over a clear backdrop. Its cancel action is not shown: a tap
// outside the card runs it.
class AlertController : public ViewController
{
    Q_OBJECT

public:
    enum class Style
    {
        alert,
        actionSheet
    };
    enum class ActionStyle
    {
        defaultStyle,
        cancel,
        destructive
    };

    enum class PopoverArrow
    {
        up,
        none
    };

    // The spot a popover points at: the centre of `sourceRect`, in `sourceView`'s
    // coordinates (an empty rectangle is a point).
    struct PopoverAnchor
    {
        QPointer<QWidget> sourceView;
        QRectF sourceRect;
        PopoverArrow arrow = PopoverArrow::up;
    };

    struct Action
    {
        QString title;
        ActionStyle style = ActionStyle::defaultStyle;
        std::function<void()> handler;
    };

    // The look of every alert: the phone's dark alert unless the app sets another, in
    // the system font at the phone's sizes. Made on first use, after the fonts are loaded.
    struct Look
    {
        QColor card{0x2C, 0x2C, 0x2E};
        QColor text{Qt::white};
        QColor secondaryText{0xA1, 0xA1, 0xA6};
        QColor action{0x0A, 0x84, 0xFF};
        QColor destructive{0xFF, 0x45, 0x3A};
        QColor separator{0x48, 0x48, 0x4A};
        QColor field{0x1C, 0x1C, 0x1E}; // a text field's inset, darker than the card
        QColor backdrop{0, 0, 0, 100};
        QFont titleFont = Fonts::systemFont(17, QFont::Bold);
        QFont sheetTitleFont = Fonts::systemFont(13, QFont::Bold); // an action sheet's title
        QFont messageFont = Fonts::systemFont(13);
        QFont actionFont = Fonts::systemFont(17);
    };

    AlertController(const QString &title, const QString &message, Style style);

    void addAction(const Action &action);
    const QList<Action> &actions() const { return m_actions; }
    QString alertTitle() const { return m_alertTitle; }
    QString message() const { return m_message; }
    Style style() const { return m_style; }
    // Adds a text field (alerts only); configure sets its placeholder, text and so on.
    void addTextField(const std::function<void(QLineEdit *)> &configure = {});
    QList<QLineEdit *> textFields() const;
    // Only action sheets stand as popovers; set it before the sheet is shown.
    void setPopoverAnchor(const PopoverAnchor &anchor) { m_popoverAnchor = anchor; }
    const std::optional<PopoverAnchor> &popoverAnchor() const { return m_popoverAnchor; }
    bool isPopover() const { return m_style == Style::actionSheet && m_popoverAnchor.has_value(); }

    // An alert with text fields opens the keyboard on its first.
    QWidget *focusTarget() override;

    // Taps the action with this title, as the user would.
    void tap(const QString &actionTitle);

    static Look &look();
    // A part of an alert's message that nothing may break (a name), cut with an ellipsis
    // where it would not fit on one line of the message together with the marks the message
    // puts right beside it (`before` and `after`: quotes, their spaces, a stop).
    static QString elidedToOneLine(const QString &text, const QString &before, const QString &after);
    // `text` with no place left where a line may break: the message shows it on one line.
    static QString unbreakable(const QString &text);
    // For tests: the next alert to appear is answered with the action of this title,
    // after its first text field (if any) is given `text`.
    static void answerNext(const QString &actionTitle, const QString &text = {});
    // The alert shown last, while it exists.
    static AlertController *lastShown();

protected:
    QWidget *loadView() override;
    void viewDidAppear(bool animated) override;

private:
    // The first cancel action, if there is one.
    const Action *cancelAction() const;
    std::function<void()> popoverTappedOutside();
    void addTexts(QWidget *card, QVBoxLayout *column);
    // None unless the cancel action stands apart.
    QWidget *makeCancelCard(QWidget *backdrop);
    QBoxLayout *makeCardActions(QWidget *card, bool belowText);
    QPushButton *makeActionButton(const Action &action, QWidget *parent, bool separatorAbove);

    QString m_alertTitle;
    QString m_message;
    Style m_style;
    QList<Action> m_actions;
    std::optional<PopoverAnchor> m_popoverAnchor;
    QList<std::function<void(QLineEdit *)>> m_textFieldSetups;
    QList<QPointer<QLineEdit>> m_textFields;
    bool m_answered = false;
};
