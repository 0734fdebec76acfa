#pragma once

#include "BarItem.h"

// A text button in the bar: "done", "cancel", or a custom title shown as it is.
class TextBarItem : public BarItem
{
public:
    // Done runs the given function, or the screen's done action without one.
    static std::shared_ptr<const BarItem> done(std::function<void()> action = {});
    static std::shared_ptr<const BarItem> custom(const QString &title, std::function<void()> action);
    static std::shared_ptr<const BarItem> cancel();

    Button *makeButton() const override;
    Action action() const override;
    std::function<void()> customAction() const override { return m_action; }

private:
    enum class Case
    {
        done,
        custom,
        cancel
    };
    TextBarItem(Case which, QString title, std::function<void()> action);

    Case m_case;
    QString m_title;
    std::function<void()> m_action;
};
