#pragma once

#include "BarItem.h"

// A screen's large title shown as a bar item: the text of "<case>.screenTitle".
class TitleTextBarItem : public BarItem
{
public:
    enum class Case
    {
        generate,
        discover,
        myCollection
    };

    static std::shared_ptr<const BarItem> make(Case which)
    {
        return std::make_shared<TitleTextBarItem>(which);
    }
    explicit TitleTextBarItem(Case which)
        : m_case(which)
    {}

    Button *makeButton() const override;
    Action action() const override { return Action::none; }
    QString titleKey() const;

private:
    Case m_case;
};
