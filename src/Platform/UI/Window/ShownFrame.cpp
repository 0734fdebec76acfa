#include "ShownFrame.h"

#include <QBackingStore>
#include <QWidget>

QImage shownFrame(QWidget *window)
{
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!window->testAttribute(Qt::WA_Mapped) || !device || device->devType() != QInternal::Image) {
        return {};
    }
    const auto *frame = static_cast<const QImage *>(device);
    return frame->size() == window->size() * frame->devicePixelRatio() ? frame->copy() : QImage();
}

QRectF pixelsShowing(const QImage &picture, const QRectF &points)
{
    const qreal ratio = picture.devicePixelRatio();
    return {points.topLeft() * ratio, points.size() * ratio};
}
