/*
 * Loads thumbnails keyed by path and pixel size. want() replaces the wanted list, queueWanted()
 * keeps only the keys that are not cached, loading, unreadable or busy, and startLoads() hands
 * them to worker threads, at most loadsAtOnce at a time. Each result comes back through
 * loadEnded(), which files it by outcome and starts the next load. The generation number set by
 * setGeneration() makes results of older lists be dropped.
 */
#include "ArtworkThumbnails.h"

#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/RunOnWorker.h"

#include <QTimer>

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
    m_wanted.clear();
    // An empty pixel size wants nothing, so no load starts before the grid has a size.
    if (!pixelSize.isEmpty()) {
        for (const QString &path : paths) {
            if (!path.isEmpty()) {
                m_wanted.append(Key{path, pixelSize});
            }
        }
    }
    queueWanted();
}

void ArtworkThumbnails::setGeneration(quint64 generation)
{
    m_generation = generation;
    m_wanted.clear();
    m_waiting.clear();
    m_loading.clear();
    // A file that could not be read may be there for the new list.
    m_unreadable.clear();
    m_busy.clear();
}

void ArtworkThumbnails::queueWanted()
{
    m_waiting.clear();
    for (const Key &key : std::as_const(m_wanted)) {
        if (!m_cache.contains(key) && !m_loading.contains(key) && !m_unreadable.contains(key) &&
            !m_busy.contains(key) && !m_waiting.contains(key)) {
            m_waiting.append(key);
        }
    }
    startLoads();
}

void ArtworkThumbnails::startLoads()
{
    while (m_running < loadsAtOnce && !m_waiting.isEmpty()) {
        const Key key = m_waiting.takeFirst();
        m_loading.insert(key);
        ++m_running;
        runOnWorker(
            this, [reader = m_reader, key] { return reader(key.path, key.pixelSize); },
            [this, key, generation = m_generation](const PictureReader::Picture &picture) {
                loadEnded(key, generation, picture);
            });
    }
}

void ArtworkThumbnails::loadEnded(const Key &key, quint64 generation, const PictureReader::Picture &picture)
{
    // Decremented for every generation, because the loadsAtOnce cap also counts loads still
    // running from an older list.
    --m_running;
    if (generation == m_generation) {
        m_loading.remove(key);
        if (picture.busy) {
            m_busy.insert(key);
            QTimer::singleShot(BusyFiles::retryDelay(), this, [this, key, generation] {
                if (generation == m_generation) {
                    m_busy.remove(key);
                    queueWanted();
                }
            });
        } else if (picture.image.isNull()) {
            m_unreadable.insert(key);
        } else if (m_cache.insert(key, new QImage(picture.image), picture.image.sizeInBytes())) {
            emit thumbnailLoaded(key.path, key.pixelSize);
        }
    }
    // A slot is free again whether the result was kept or dropped.
    startLoads();
}
