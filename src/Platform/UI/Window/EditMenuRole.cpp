/*
 * Keeps one installed opener for every edit menu, and finds the menu among a window's visible
 * direct children.
 */
#include "EditMenuRole.h"

namespace {

EditMenuRole::Opener &installedOpener()
{
    static EditMenuRole::Opener opener;
    return opener;
}

} // namespace

void EditMenuRole::setOpener(Opener opener)
{
    installedOpener() = std::move(opener);
}

void EditMenuRole::open(QWidget *input, const QPoint &globalSpot)
{
    // With no opener installed, open() does nothing.
    if (installedOpener()) {
        installedOpener()(input, globalSpot);
    }
}

EditMenuRole *EditMenuRole::shownIn(const QWidget *window)
{
    const auto children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        // A hidden menu counts as not shown.
        if (!child->isVisible()) {
            continue;
        }
        if (auto *menu = playedBy<EditMenuRole>(child)) {
            return menu;
        }
    }
    return nullptr;
}
