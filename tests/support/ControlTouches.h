#pragma once

#include "Platform/UI/Window/InputRouter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

// One finger on a control, as the window's input router hands it over: a press in its
// middle, a drag off it and back on, a lift inside or outside it, or the touch taken away
// (a scroll view took it over).
enum class Touch
{
    press,
    dragOff,
    dragOn,
    liftInside,
    liftOutside,
    cancel
};

inline const char *nameOf(Touch touch)
{
    switch (touch) {
    case Touch::press:
        return "press";
    case Touch::dragOff:
        return "drag off";
    case Touch::dragOn:
        return "drag on";
    case Touch::liftInside:
        return "lift inside";
    case Touch::liftOutside:
        return "lift outside";
    case Touch::cancel:
        return "cancel";
    }
    return "?";
}

inline void perform(QWidget &control, Touch touch)
{
    const QPoint inside = control.rect().center();
    const QPoint outside = control.rect().bottomRight() + QPoint(40, 40);
    switch (touch) {
    case Touch::press:
        QTest::mousePress(&control, Qt::LeftButton, {}, inside);
        break;
    case Touch::dragOff:
        QTest::mouseMove(&control, outside);
        break;
    case Touch::dragOn:
        QTest::mouseMove(&control, inside);
        break;
    case Touch::liftInside:
        QTest::mouseRelease(&control, Qt::LeftButton, {}, inside);
        break;
    case Touch::liftOutside:
        QTest::mouseRelease(&control, Qt::LeftButton, {}, outside);
        break;
    case Touch::cancel: {
        QEvent cancel(InputRouter::touchCancel());
        QCoreApplication::sendEvent(&control, &cancel);
        break;
    }
    }
}
