#pragma once

#include <QWidget>

// The app's one top-level window: a portrait phone screen. Everything the app shows
// is drawn inside it.
class Window : public QWidget
{
    Q_OBJECT

public:
    // The phone's screen in points.
    static constexpr QSize phoneSize{393, 852};

    explicit Window(const QColor &background, QWidget *parent = nullptr);
};
