#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The app's pictures by name, as the phone finds its assets: icons drawn as SVG
// (":/icons/<name>.svg", rendered at the asked size) and art rendered at build time
// (":/art/<artFileStem(name)>.png" or ".jpg"). A missing name gives a null picture and
// one logged warning. Safe to call from any thread.
class ImageAssets
{
public:
    // The file name of a piece of art without its ending: its name percent-encoded, so
    // that names with spaces, "&" or accents ("B&W Photography") make plain file names.
    // Names of letters, digits, "-", "_", "." and "~" stay as they are.
    static QString artFileStem(const QString &name);

    // The picture at `size` points (an icon keeps its aspect, centred), for a screen of
    // `devicePixelRatio`. Without a size, an icon comes at its own size.
    static QImage image(const QString &name, QSize size = {}, qreal devicePixelRatio = 1.0);
    static bool contains(const QString &name);
    // The picture in one colour, keeping only its shape: a template image tinted.
    static QImage tinted(const QImage &image, const QColor &color);
};
