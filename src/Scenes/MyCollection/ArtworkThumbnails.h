#pragma once

#include "Platform/Foundation/PictureReader.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <functional>

// The collection's pictures at the size its cells show them. Each is read on a worker
// thread, a few at a time, and only while a cell near the visible area wants it; what was
// read is kept in a cache bounded in bytes, so memory does not grow with the number of
// artworks. The GUI thread never decodes.
//
// A read that finds its file busy (another program holds it) waits for nothing: it gives
// back its thread and its place among the loads at once, so the free pictures go first,
// and is tried again after BusyFiles::retryDelay() if the last want() still wants it. One
// that scrolled away meanwhile is read the next time it is wanted.
//
// Every load belongs to a generation: the list of artworks it was started for. What a load
// of an older generation reads is dropped, so nothing read for an earlier list turns up.
class ArtworkThumbnails : public QObject
{
    Q_OBJECT

public:
    // Reads one file as a thumbnail of exactly the size; runs on a worker thread, waits for
    // no busy file, and gives no image when the file cannot be read.
    using Reader = std::function<PictureReader::Picture(const QString &path, const QSize &pixelSize)>;

    // Room for the cells of about three tablet screens at twice the pixel density, which
    // is what the grid wants at most at one time (the visible cells and their neighbours).
    static constexpr qsizetype defaultCostLimit = qsizetype(64) * 1024 * 1024;
    // Loads running at once: enough to keep up with a fast scroll, and the rest of the
    // worker pool stays free for other work.
    static constexpr int loadsAtOnce = 3;

    explicit ArtworkThumbnails(Reader reader = &PictureReader::readCovering, QObject *parent = nullptr);

    // The thumbnail when it has been read; a null image otherwise.
    QImage thumbnail(const QString &path, const QSize &pixelSize);
    // The thumbnails wanted now, most wanted first, all of one size: those not read yet
    // are read in this order. What an earlier call wanted and has not started is forgotten;
    // empty paths are skipped, and so are files that could not be read in this generation
    // and busy files until their retry is due.
    void want(const QStringList &paths, const QSize &pixelSize);

    quint64 generation() const { return m_generation; }
    // Starts a generation: loads running now are dropped when they end, and nothing that is
    // waiting starts. The thumbnails read so far stay.
    void setGeneration(quint64 generation);

    qsizetype costLimit() const { return m_cache.maxCost(); }
    void setCostLimit(qsizetype bytes) { m_cache.setMaxCost(bytes); }
    // The bytes of the thumbnails kept.
    qsizetype totalCost() const { return m_cache.totalCost(); }

signals:
    // A thumbnail has been read and can be had from thumbnail().
    void thumbnailLoaded(const QString &path, const QSize &pixelSize);

private:
    struct Key
    {
        QString path;
        QSize pixelSize;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.path, key.pixelSize.width(), key.pixelSize.height());
        }
    };

    // Queues what the last want() wants and is neither at hand, loading nor held back.
    void queueWanted();
    void startLoads();
    void loadEnded(const Key &key, quint64 generation, const PictureReader::Picture &picture);

    Reader m_reader;
    QCache<Key, QImage> m_cache;
    QList<Key> m_wanted; // by the last want() of this generation
    QList<Key> m_waiting;
    QSet<Key> m_loading; // started in this generation
    QSet<Key> m_unreadable;
    QSet<Key> m_busy;  // found busy in this generation, until their retry is due
    int m_running = 0; // of every generation
    quint64 m_generation = 0;
};
