#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// What a view is to its window's InputRouter: a scroll view, an edge that swipes back, an
// edit menu. The view (or the object that runs it) attaches its role to the view, and the
// router finds the roles around the view under a finger without knowing the view's class.
// Each kind of role adds the few calls the router makes to it (ScrollRole, EdgeSwipeArea,
// EditMenuRole).
class TouchRole
{
public:
    TouchRole() = default;
    TouchRole(const TouchRole &) = delete;
    TouchRole &operator=(const TouchRole &) = delete;
    virtual ~TouchRole();

    // Makes `view` (and everything in it) play this role; a view may play roles of
    // several kinds.
    void attachTo(QWidget *view);
    QWidget *roleView() const { return m_view; }

    // The role of kind `Role` that `view` itself plays, if any.
    template <class Role>
    static Role *playedBy(const QWidget *view)
    {
        for (TouchRole *role : rolesOf(view)) {
            if (auto *wanted = dynamic_cast<Role *>(role)) {
                return wanted;
            }
        }
        return nullptr;
    }

    // The innermost role of kind `Role` around `view` (the view itself included), within
    // its window.
    template <class Role>
    static Role *around(const QWidget *view)
    {
        for (const QWidget *widget = view; widget; widget = widget->parentWidget()) {
            if (Role *role = playedBy<Role>(widget)) {
                return role;
            }
            if (widget->isWindow()) {
                break;
            }
        }
        return nullptr;
    }

private:
    static QList<TouchRole *> rolesOf(const QWidget *view);

    QPointer<QWidget> m_view;
    QPointer<QObject> m_marker;
};
