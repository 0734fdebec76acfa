/*
 * Describes the bar's text buttons by case. The case picks both the action the bar reports and the
 * title of the button it builds. The done and cancel titles are localized each time a button is
 * made.
 */
#include "TextBarItem.h"

#include "BarButtons.h"
#include "Localization/Localization.h"

TextBarItem::TextBarItem(Case which, QString title, std::function<void()> action)
    : m_case(which)
    , m_title(std::move(title))
    , m_action(std::move(action))
{}

std::shared_ptr<const BarItem> TextBarItem::done(std::function<void()> action)
{
    return std::shared_ptr<const BarItem>(new TextBarItem(Case::done, {}, std::move(action)));
}

std::shared_ptr<const BarItem> TextBarItem::custom(const QString &title, std::function<void()> action)
{
    return std::shared_ptr<const BarItem>(new TextBarItem(Case::custom, title, std::move(action)));
}

std::shared_ptr<const BarItem> TextBarItem::cancel()
{
    return std::shared_ptr<const BarItem>(new TextBarItem(Case::cancel, {}, {}));
}

BarItem::Action TextBarItem::action() const
{
    switch (m_case) {
    case Case::done:
        // Done reports custom only when a function was given, which sends the tap to
        // customAction().
        return m_action ? Action::custom : Action::done;
    case Case::custom:
        return Action::custom;
    case Case::cancel:
        return Action::cancel;
    }
    // Reached only with a value outside the three cases.
    return Action::none;
}

Button *TextBarItem::makeButton() const
{
    switch (m_case) {
    case Case::done:
        return BarButtons::text(localizedString(QStringLiteral("navBar.done")));
    case Case::custom:
        return BarButtons::text(m_title);
    case Case::cancel:
        return BarButtons::text(localizedString(QStringLiteral("navBar.cancel")));
    }
    return BarButtons::text({});
}
