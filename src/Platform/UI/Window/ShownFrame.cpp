#include "ShownFrame.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QWidget>

QImage shownFrame(QWidget *window)
{
    // X11's store moves what Qt scrolls (a list, a page sliding in) on the display server,
    // and its picture in memory keeps what was there before until that part is painted again.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return {};
    }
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
