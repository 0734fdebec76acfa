#pragma once

#include "BarItem.h"

// The "done" text button with the phone's plain button look: a padded, bolder title.
class TextButtonBarItem : public BarItem
{
public:
    static std::shared_ptr<const BarItem> done(std::function<void()> action = {});

    Button *makeButton() const override;
    Action action() const override { return m_action ? Action::custom : Action::done; }
    std::function<void()> customAction() const override { return m_action; }

private:
    explicit TextButtonBarItem(std::function<void()> action);

    std::function<void()> m_action;
};
