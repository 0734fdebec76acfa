#pragma once

#include "TouchRole.h"

#include <QPoint>
#include <functional>

// The menu of edits over a text input, as the window's InputRouter knows it: the router
// opens one on a long press or a right click on a text input, and closes it on a press
// elsewhere or a key. The app's menu installs how one opens.
class EditMenuRole : public TouchRole
{
public:
    using Opener = std::function<void(QWidget *input, const QPoint &globalSpot)>;
    // None opens no menu.
    static void setOpener(Opener opener);
    static void open(QWidget *input, const QPoint &globalSpot);
    // The menu shown in `window`, if any: a child of the window that plays this role.
    static EditMenuRole *shownIn(const QWidget *window);

    virtual void dismiss() = 0;
};
