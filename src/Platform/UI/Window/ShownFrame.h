#pragma once

#include <QImage>

class QWidget;

// The frame a window shows now, as its backing store holds it: a copy of what the window
// painted last, taken without asking the display server for it. Null when the store holds
// no such picture (a window not shown yet, a store that is not a picture in memory).
QImage shownFrame(QWidget *window);
