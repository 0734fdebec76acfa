#include "ImageAssets.h"

#include <QCache>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QUrl>

Q_LOGGING_CATEGORY(imagesLog, "vesk.images")

namespace {

QString iconPath(const QString &name)
{
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

// Painted art is a PNG, or a JPEG where a photo-like picture would make a large PNG.
QString artPath(const QString &name)
{
    const QString stem = QStringLiteral(":/art/") + ImageAssets::artFileStem(name);
    const QString png = stem + QStringLiteral(".png");
    const QString jpeg = stem + QStringLiteral(".jpg");
    return QFile::exists(png) || !QFile::exists(jpeg) ? png : jpeg;
}

// Pictures are also loaded on workers.
void warnOnce(const QString &name)
{
    static QMutex mutex;
    static QSet<QString> warned;
    const QMutexLocker locker(&mutex);
    if (!warned.contains(name)) {
        warned.insert(name);
        qCWarning(imagesLog) << "no picture named" << name;
    }
}

// The icon `name` drawn at `points` on a screen of `devicePixelRatio`.
QImage renderedIcon(const QString &name, QSize points, qreal devicePixelRatio)
{
    QSvgRenderer renderer(iconPath(name));
    const QSize natural = renderer.defaultSize();
    if (points.isEmpty()) {
        points = natural;
    }
    QImage image(points * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF fitted = QSizeF(natural).scaled(QSizeF(points), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF((points.width() - fitted.width()) / 2.0,
                                             (points.height() - fitted.height()) / 2.0),
                                     fitted));
    return image;
}

// Icons drawn before, by name, size and pixel ratio: a screen asks for the same few icons
// each time it is built, and drawing one reads and parses its SVG. Bounded by their bytes.
QImage cachedIcon(const QString &name, QSize points, qreal devicePixelRatio)
{
    static QMutex mutex;
    static QCache<QString, QImage> icons(8 * 1024 * 1024);
    // The name last: the numbers before it cannot run into it.
    const QString key = QStringLiteral("%1x%2@%3 %4")
                            .arg(points.width())
                            .arg(points.height())
                            .arg(devicePixelRatio)
                            .arg(name);
    {
        const QMutexLocker locker(&mutex);
        if (const QImage *icon = icons.object(key)) {
            return *icon;
        }
    }
    const QImage icon = renderedIcon(name, points, devicePixelRatio);
    const QMutexLocker locker(&mutex);
    icons.insert(key, new QImage(icon), std::max<qsizetype>(1, icon.sizeInBytes()));
    return icon;
}

} // namespace

QString ImageAssets::artFileStem(const QString &name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

bool ImageAssets::contains(const QString &name)
{
    return QFile::exists(iconPath(name)) || QFile::exists(artPath(name));
}

QImage ImageAssets::image(const QString &name, QSize size, qreal devicePixelRatio)
{
    if (name.isEmpty()) {
        return {};
    }
    if (QFile::exists(iconPath(name))) {
        return cachedIcon(name, size, devicePixelRatio);
    }
    QImage art(artPath(name));
    if (art.isNull()) {
        warnOnce(name);
        return {};
    }
    if (!size.isEmpty()) {
        art = art.scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        art.setDevicePixelRatio(devicePixelRatio);
    }
    return art;
}

QImage ImageAssets::tinted(const QImage &image, const QColor &color)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}
