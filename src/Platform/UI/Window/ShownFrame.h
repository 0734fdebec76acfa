#pragma once

#include <QImage>
#include <QRectF>

class QWidget;

// The frame a window shows now, as its backing store holds it: a copy of what the window
// painted last, taken without asking the display server for it. Null when the store holds
// no such picture (a window not shown yet, a store that is not a picture in memory, or
// X11's, whose picture misses what was scrolled on the display server).
QImage shownFrame(QWidget *window);

// The pixels of `picture`, a picture of the window at any pixel ratio, that show the part
// `points` of the window.
QRectF pixelsShowing(const QImage &picture, const QRectF &points);
