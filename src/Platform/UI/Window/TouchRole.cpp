#include "TouchRole.h"

namespace {

// Names the role of the view it is a child of, and dies with the view.
class TouchRoleMarker : public QObject
{
public:
    TouchRoleMarker(QWidget *view, TouchRole *role)
        : QObject(view)
        , role(role)
    {}
    TouchRole *const role;
};

} // namespace

TouchRole::~TouchRole()
{
    delete m_marker;
}

void TouchRole::attachTo(QWidget *view)
{
    delete m_marker;
    m_view = view;
    m_marker = view ? new TouchRoleMarker(view, this) : nullptr;
}

QList<TouchRole *> TouchRole::rolesOf(const QWidget *view)
{
    QList<TouchRole *> roles;
    const auto children = view->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly);
    for (QObject *child : children) {
        if (auto *marker = dynamic_cast<TouchRoleMarker *>(child)) {
            roles.append(marker->role);
        }
    }
    return roles;
}
