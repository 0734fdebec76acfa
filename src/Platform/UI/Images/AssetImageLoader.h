#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QObject;

// Loads the app's large art pictures (the discover examples) off the GUI thread, scaled
// to the size a view shows them at, and keeps the most recent ones, so scrolling back to
// a picture shows it at once. Called on the GUI thread.
class AssetImageLoader
{
public:
    // Recent pictures are kept up to this many bytes.
    static constexpr qsizetype cacheBytes = 48 * 1024 * 1024;

    // Calls `done` on the GUI thread with the picture named `name`, at least `size` points
    // large in both directions for `devicePixelRatio` and keeping its own aspect (its own
    // size for an empty `size`), or a null picture when there is none. A picture that is
    // kept comes at once; any other comes later, and only while `context` lives.
    static void load(QObject *context, const QString &name, QSize size, qreal devicePixelRatio,
                     const std::function<void(const QImage &)> &done);
};
