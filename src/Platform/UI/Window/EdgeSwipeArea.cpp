/*
 * Links a view to its edge-swipe handler through a marker child object, so the handler can be
 * found by walking up from any view.
 */
#include "EdgeSwipeArea.h"

#include <QWidget>

namespace {

// Names the handler of the view it is a child of.
class EdgeSwipeMarker : public QObject
{
public:
    EdgeSwipeMarker(QWidget *area, EdgeSwipeArea *handler)
        : QObject(area)
        , handler(handler)
    {}
    EdgeSwipeArea *const handler;
};

} // namespace

EdgeSwipeArea::~EdgeSwipeArea()
{
    delete m_marker;
}

void EdgeSwipeArea::attachTo(QWidget *area)
{
    // Reattaching drops the old marker first; a null area leaves no view marked.
    delete m_marker;
    m_area = area;
    m_marker = area ? new EdgeSwipeMarker(area, this) : nullptr;
}

EdgeSwipeArea *EdgeSwipeArea::around(const QWidget *view)
{
    // Checks each ancestor's direct children, nearest first, and stops at the window, so the
    // innermost marked view wins.
    for (const QWidget *widget = view; widget; widget = widget->parentWidget()) {
        const auto markers = widget->findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly);
        for (QObject *child : markers) {
            if (auto *marker = dynamic_cast<EdgeSwipeMarker *>(child)) {
                return marker->handler;
            }
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return nullptr;
}
