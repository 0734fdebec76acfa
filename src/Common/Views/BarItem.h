#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Button;

// An item of a navigation bar: it makes its button and names the action a tap runs.
// Bar buttons are plain: no press animation and no haptic feedback.
class BarItem
{
public:
    // The screen actions a bar item can stand for; `custom` runs the item's own function.
    enum class Action
    {
        none,
        done,
        cancel,
        info,
        remove,
        back,
        custom
    };

    virtual ~BarItem() = default;
    virtual Button *makeButton() const = 0;
    virtual Action action() const = 0;
    // For Action::custom.
    virtual std::function<void()> customAction() const { return {}; }
};

using BarItems = QList<std::shared_ptr<const BarItem>>;
