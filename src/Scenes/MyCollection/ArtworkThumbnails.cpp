#include "ArtworkThumbnails.h"

#include "Platform/Foundation/RunOnWorker.h"

ArtworkThumbnails::ArtworkThumbnails(Reader reader, QObject *parent)
    : QObject(parent)
    , m_reader(std::move(reader))
    , m_cache(defaultCostLimit)
{}

QImage ArtworkThumbnails::thumbnail(const QString &path, const QSize &pixelSize)
{
    const QImage *image = m_cache.object(Key{path, pixelSize});
    return image ? *image : QImage();
}

void ArtworkThumbnails::want(const QStringList &paths, const QSize &pixelSize)
{
    m_waiting.clear();
    for (const QString &path : paths) {
        const Key key{path, pixelSize};
        if (!path.isEmpty() && !pixelSize.isEmpty() && !m_cache.contains(key) && !m_loading.contains(key) &&
            !m_unreadable.contains(key) && !m_waiting.contains(key)) {
            m_waiting.append(key);
        }
    }
    startLoads();
}

void ArtworkThumbnails::setGeneration(quint64 generation)
{
    m_generation = generation;
    m_waiting.clear();
    m_loading.clear();
    // A file that could not be read may be there for the new list.
    m_unreadable.clear();
}

void ArtworkThumbnails::startLoads()
{
    while (m_running < loadsAtOnce && !m_waiting.isEmpty()) {
        const Key key = m_waiting.takeFirst();
        m_loading.insert(key);
        ++m_running;
        runOnWorker(
            this, [reader = m_reader, key] { return reader(key.path, key.pixelSize); },
            [this, key, generation = m_generation](const QImage &image) {
                loadEnded(key, generation, image);
            });
    }
}

void ArtworkThumbnails::loadEnded(const Key &key, quint64 generation, const QImage &image)
{
    --m_running;
    if (generation == m_generation) {
        m_loading.remove(key);
        if (image.isNull()) {
            m_unreadable.insert(key);
        } else if (m_cache.insert(key, new QImage(image), image.sizeInBytes())) {
            emit thumbnailLoaded(key.path, key.pixelSize);
        }
    }
    startLoads();
}
