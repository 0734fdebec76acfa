#pragma once

#include <QString>
#include <functional>

// What the placeholder of an empty list shows and does.
struct EmptyStateViewModel
{
    // The large icon's name among the app's pictures; empty for none.
    QString iconName;
    // Already localized, like the button's title.
    QString title;
    QString buttonTitle;
    std::function<void()> buttonAction;
};
