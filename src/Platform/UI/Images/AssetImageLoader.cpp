/*
 * Loads art pictures on a worker through ImageAssets, scales them to cover the asked pixel size,
 * and keeps them in one shared cache keyed by name and pixel size. A cache hit calls back at once;
 * a miss loads the picture, stores it if it is not null, and then calls back.
 */
#include "AssetImageLoader.h"

#include "ImageAssets.h"
#include "Platform/Foundation/RunOnWorker.h"

#include <QCache>

namespace {

// Costs are in KiB, so the cache's int budget holds gigabytes.
QCache<QString, QImage> &cache()
{
    static QCache<QString, QImage> pictures(int(AssetImageLoader::cacheBytes / 1024));
    return pictures;
}

QString keyOf(const QString &name, QSize pixels)
{
    return QStringLiteral("%1@%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
}

QImage loaded(const QString &name, QSize pixels, qreal devicePixelRatio)
{
    QImage image = ImageAssets::image(name);
    if (image.isNull() || pixels.isEmpty()) {
        return image;
    }
    image = image.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace

void AssetImageLoader::load(QObject *context, const QString &name, QSize size, qreal devicePixelRatio,
                            const std::function<void(const QImage &)> &done)
{
    // The key holds the pixel size, not the points, so each name is loaded once for each distinct
    // pixel size.
    const QSize pixels = size * devicePixelRatio;
    const QString key = keyOf(name, pixels);
    if (const QImage *kept = cache().object(key)) {
        done(*kept);
        return;
    }
    runOnWorker(
        context, [name, pixels, devicePixelRatio] { return loaded(name, pixels, devicePixelRatio); },
        [key, done](const QImage &image) {
            if (!image.isNull()) {
                // Costs are in KiB, with a minimum of 1 so a tiny picture still counts. Null
                // pictures are never cached, so a missing name is looked up again on each request.
                cache().insert(key, new QImage(image), std::max<int>(1, int(image.sizeInBytes() / 1024)));
            }
            done(image);
        });
}
