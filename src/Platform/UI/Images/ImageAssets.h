#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The app's pictures by name, as the phone finds its assets: icons drawn as SVG
// (":/icons/<name>.svg", rendered at the asked size) and art rendered at build time
// (":/art/<name>.png" or ".jpg"). A missing name gives a null picture and one logged
// warning. Safe to call from any thread.
class ImageAssets
{
public:
    // The picture at `size` points (an icon keeps its aspect, centred), for a screen of
    // `devicePixelRatio`. Without a size, an icon comes at its own size.
    static QImage image(const QString &name, QSize size = {}, qreal devicePixelRatio = 1.0);
    static bool contains(const QString &name);
    // The picture in one colour, keeping only its shape: a template image tinted.
    static QImage tinted(const QImage &image, const QColor &color);
};
