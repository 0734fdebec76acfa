#pragma once

#include "ViewController.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <optional>

// An alert (a card in the middle) or an action sheet (a list of actions at the
// bottom) over a dimmed window. Each action closes it and then runs its handler;
// nothing waits for the answer. Tests can answer the next alert in advance.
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

    struct Action
    {
        QString title;
        ActionStyle style = ActionStyle::defaultStyle;
        std::function<void()> handler;
    };

    // The look of every alert: the phone's dark alert unless the app sets another.
    struct Look
    {
        QColor card{0x2C, 0x2C, 0x2E};
        QColor text{Qt::white};
        QColor secondaryText{0xA1, 0xA1, 0xA6};
        QColor action{0x0A, 0x84, 0xFF};
        QColor destructive{0xFF, 0x45, 0x3A};
        QColor separator{0x48, 0x48, 0x4A};
        QColor backdrop{0, 0, 0, 100};
        QFont titleFont;
        QFont messageFont;
        QFont actionFont;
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

    // Taps the action with this title, as the user would.
    void tap(const QString &actionTitle);

    // On a tablet an action sheet shows as a popover below this view, pointing up at it,
    // as the phone's popovers do: it leaves out its cancel button, and a tap outside it
    // cancels. On a phone, and for an alert, this changes nothing. Set before presenting.
    void setPopoverSource(QWidget *sourceView) { m_popoverSource = sourceView; }
    // Whether the sheet shows as a popover, once it is presented.
    bool isPopover() const { return m_popover; }

    static Look &look();
    // For tests: the next alert to appear is answered with the action of this title,
    // after its first text field (if any) is given `text`.
    static void answerNext(const QString &actionTitle, const QString &text = {});
    // The alert shown last, while it exists.
    static AlertController *lastShown();

protected:
    QWidget *loadView() override;
    void viewDidAppear(bool animated) override;

private:
    QString m_alertTitle;
    QString m_message;
    Style m_style;
    QList<Action> m_actions;
    QList<std::function<void(QLineEdit *)>> m_textFieldSetups;
    QList<QPointer<QLineEdit>> m_textFields;
    QPointer<QWidget> m_popoverSource;
    bool m_popover = false;
    bool m_answered = false;
};
