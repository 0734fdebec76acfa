#include "Scenes/MyCollection/ArtworkThumbnails.h"

#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "PrintTo.h"
#include "ReaderGate.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize side{40, 40};

// Thumbnails read by a reader that waits at the gate and gives a grey square for every
// path but "unreadable" and those made busy.
class Thumbnails : public testing::Test
{
protected:
    Thumbnails()
        : thumbnails([this](const QString &path, const QSize &size) -> PictureReader::Picture {
            gate.pass(path);
            if (path == u"unreadable"_s) {
                return {};
            }
            if (isBusy(path)) {
                return {.image = QImage(), .busy = true};
            }
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            return {picture};
        })
    {}

    // What the reads were asked for, in no particular order: they run side by side.
    QStringList asked() const
    {
        QStringList paths = gate.asked();
        paths.sort();
        return paths;
    }
    bool waitForReads(qsizetype count) const
    {
        return QTest::qWaitFor([&] { return gate.asked().size() >= count; });
    }
    // Until every read has ended and handed its picture over; each that ends may start
    // one that waited.
    void settle()
    {
        gate.open();
        for (int round = 0; round <= ArtworkThumbnails::loadsAtOnce * 2; ++round) {
            workerPool()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

    // The files another program holds; the reader asks on worker threads.
    void setBusy(const QSet<QString> &paths)
    {
        QMutexLocker locker(&busyMutex);
        busy = paths;
    }
    bool isBusy(const QString &path) const
    {
        QMutexLocker locker(&busyMutex);
        return busy.contains(path);
    }

    RoomyThreadPool pool;
    mutable QMutex busyMutex;
    QSet<QString> busy;
    ReaderGate gate;
    ArtworkThumbnails thumbnails;
    QSignalSpy loaded{&thumbnails, &ArtworkThumbnails::thumbnailLoaded};
};

} // namespace

TEST_F(Thumbnails, ReadsOnlyWhatIsStillWantedAFewAtATime)
{
    gate.close();
    thumbnails.want({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u""_s}, side);
    ASSERT_TRUE(waitForReads(ArtworkThumbnails::loadsAtOnce));

    // The view moved on before the first reads ended: "d" is no longer wanted, and had it
    // not waited its turn it would have been read.
    thumbnails.want({u"e"_s, u"a"_s}, side);
    settle();
    EXPECT_EQ(asked(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"e"_s}));
    EXPECT_EQ(loaded.size(), 4);
    EXPECT_EQ(thumbnails.thumbnail(u"e"_s, side).size(), side);
    EXPECT_TRUE(thumbnails.thumbnail(u"d"_s, side).isNull());
    EXPECT_TRUE(thumbnails.thumbnail(u"e"_s, {20, 20}).isNull()) << "another size is another thumbnail";

    // What is at hand is not read again.
    thumbnails.want({u"a"_s, u"e"_s}, side);
    settle();
    EXPECT_EQ(gate.asked().size(), 4);
}

TEST_F(Thumbnails, KeepsNoMoreBytesThanItsLimitDroppingTheLeastRecentlyUsed)
{
    const qsizetype oneThumbnail = QImage(side, QImage::Format_RGB32).sizeInBytes();
    thumbnails.setCostLimit(3 * oneThumbnail);
    // One after the other, so they are kept in this order.
    for (const QString &path : {u"a"_s, u"b"_s, u"c"_s}) {
        thumbnails.want({path}, side);
        settle();
    }
    ASSERT_EQ(loaded.size(), 3);
    // "a" is looked at again, so "b" is the one least recently used.
    EXPECT_FALSE(thumbnails.thumbnail(u"a"_s, side).isNull());
    thumbnails.want({u"d"_s}, side);
    settle();
    EXPECT_EQ(thumbnails.totalCost(), 3 * oneThumbnail);
    EXPECT_TRUE(thumbnails.thumbnail(u"b"_s, side).isNull());
    for (const QString &kept : {u"a"_s, u"c"_s, u"d"_s}) {
        EXPECT_FALSE(thumbnails.thumbnail(kept, side).isNull()) << kept.toStdString();
    }
}

// A read that ends after its list was replaced is dropped; a file that could not be read
// is not tried again for the same list, but is for the next.
TEST_F(Thumbnails, ReadsOfAnEarlierGenerationAreDropped)
{
    gate.close();
    thumbnails.want({u"a"_s, u"unreadable"_s}, side);
    ASSERT_TRUE(waitForReads(2));
    thumbnails.setGeneration(1);
    settle();
    EXPECT_EQ(loaded.size(), 0);
    EXPECT_TRUE(thumbnails.thumbnail(u"a"_s, side).isNull());

    thumbnails.want({u"a"_s, u"unreadable"_s}, side);
    settle();
    thumbnails.want({u"a"_s, u"unreadable"_s}, side);
    settle();
    EXPECT_EQ(asked(), (QStringList{u"a"_s, u"a"_s, u"unreadable"_s, u"unreadable"_s}));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first().first().toString(), u"a"_s);

    thumbnails.setGeneration(2);
    thumbnails.want({u"unreadable"_s}, side);
    settle();
    EXPECT_EQ(gate.asked().size(), 5);
}

// A busy file gives its load back at once, so the free ones are read meanwhile, and is read
// again a moment later while it is wanted; one that is no longer wanted is read when it is
// wanted again.
TEST_F(Thumbnails, ABusyFileGivesBackItsLoadAndIsReadOnceFree)
{
    BusyFiles::startLaunch({.retry = std::chrono::milliseconds(1)});
    setBusy({u"b1"_s, u"b2"_s, u"b3"_s});
    thumbnails.want({u"b1"_s, u"b2"_s, u"b3"_s, u"a"_s, u"c"_s}, side);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.size() == 2; }));
    EXPECT_EQ(QSet<QString>({loaded.at(0).first().toString(), loaded.at(1).first().toString()}),
              QSet<QString>({u"a"_s, u"c"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.asked().count(u"b1"_s) >= 2; })) << "tried again";

    // "b1" and "b3" scrolled away before their files were let go.
    thumbnails.want({u"b2"_s, u"a"_s}, side);
    setBusy({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !thumbnails.thumbnail(u"b2"_s, side).isNull(); }));
    thumbnails.want({u"b1"_s, u"b3"_s}, side);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !thumbnails.thumbnail(u"b1"_s, side).isNull() && !thumbnails.thumbnail(u"b3"_s, side).isNull();
    }));
    EXPECT_EQ(loaded.size(), 5);
}
