#pragma once

#include "Common/Views/InfoViewDelegate.h"

#include <QObject>

// Counts the close button's taps.
class ClosingDelegate : public QObject, public InfoViewDelegate
{
public:
    void closeButtonTapped() override { ++taps; }
    int taps = 0;
};
