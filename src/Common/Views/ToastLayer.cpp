#include "ToastLayer.h"

#include "Platform/UI/Effects/ParentFill.h"
#include "Platform/UI/Layout/AnchorLayout.h"

#include <QEvent>

ToastLayer::ToastLayer(QWidget *view)
    : QWidget(view)
    , m_layout(new AnchorLayout(this))
{
    setObjectName(QStringLiteral("toastLayer"));
    new ParentFill(this);
    hide();
}

ToastLayer *ToastLayer::of(QWidget *view)
{
    auto *layer = view->findChild<ToastLayer *>(QString(), Qt::FindDirectChildrenOnly);
    return layer ? layer : new ToastLayer(view);
}

void ToastLayer::addToast(QWidget *toast)
{
    toast->setParent(this);
    // Hidden until it is placed, or it would show with the layer wherever it was.
    toast->hide();
    toast->installEventFilter(this);
    raise();
    show();
}

void ToastLayer::removeToast(QWidget *toast)
{
    toast->removeEventFilter(this);
    m_layout->removeWidget(toast);
    toast->hide();
    toast->setParent(nullptr);
    updateMask();
    if (m_layout->count() == 0) {
        hide();
    }
}

bool ToastLayer::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        updateMask();
        break;
    default:
        break;
    }
    return false;
}

void ToastLayer::updateMask()
{
    // Clicks land on the layer only within its mask. An empty region would be no mask at
    // all, but then the layer holds no toast and hides.
    QRegion toasts;
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden()) {
            toasts += child->geometry();
        }
    }
    if (!toasts.isEmpty()) {
        setMask(toasts);
    }
}
