/*
 * Checks how InitImageInfoView sizes its picture box from a canvas size, how the row lays out
 * beside its title when the file yields no picture, and which part of a loaded picture it shows.
 * Each test writes into a fresh temporary folder owned by the fixture. The row is hosted in a
 * RowStack or built alone. Tests that load a picture wait on the worker pool or poll the event
 * loop, since the file is read off the main thread.
 */
#include "Scenes/GenerationResult/InfoRows/InitImageInfoView.h"

#include "InfoRowTest.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/InsettedLabel.h"
#include "Platform/UI/Window/Window.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

class InitImageInfoViewTest : public InfoRowTest
{
protected:
    // Builds a file URL inside the temporary folder whether or not the file exists, so
    // "absent.png" gives a real path with nothing behind it.
    QUrl fileURL(const QString &name) const { return QUrl::fromLocalFile(folder.filePath(name)); }

    QTemporaryDir folder;
};

// A picture in three equal bands, red, green and blue, side by side or one above the other.
QImage bands(const QSize &size, Qt::Orientation across)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        // With a 300-pixel width each horizontal band is 100 wide, starting at x 0, 100 and 200;
        // vertical bands split the height the same way.
        const QRect band = across == Qt::Horizontal
                               ? QRect(i * size.width() / 3, 0, size.width() / 3, size.height())
                               : QRect(0, i * size.height() / 3, size.width(), size.height() / 3);
        painter.fillRect(band, colors[i]);
    }
    return picture;
}

} // namespace

TEST_F(InitImageInfoViewTest, ShapesThePictureBoxLikeTheCanvas)
{
    // On a tablet the scale is 1180 / 852 × 2 ≈ 2.77: the short side takes 2 of it, the
    // long side all of it.
    const struct
    {
        bool tablet;
        QSize canvas;
        // On a phone a 768 × 1344 canvas gives 54 × 94, the same portrait ratio of about 0.57; on
        // a tablet the short side becomes 54 × 2 = 108, so even a square canvas ends up 108 × 149
        // there.
        QSize box;
    } cases[] = {
        {false, {768, 1344}, {54, 94}},  {false, {1344, 768}, {94, 54}},  {false, {1024, 1024}, {54, 54}},
        {true, {768, 1344}, {108, 261}}, {true, {1344, 768}, {261, 108}}, {true, {1024, 1024}, {108, 149}},
    };
    for (const auto &c : cases) {
        // Exists only for the tablet cases and only while that pass's row is built; it is
        // destroyed at the end of each pass.
        std::optional<Window> tablet;
        if (c.tablet) {
            tablet.emplace(DeviceProfile::tablet());
        }
        // The file is absent, so only the canvas size decides the box.
        const InitImageInfoView row(
            {u"Image"_s, fileURL(u"absent.png"_s), c.canvas.width(), c.canvas.height()});
        EXPECT_EQ(row.initImageView()->size(), c.box)
            << (c.tablet ? "tablet " : "phone ") << testing::PrintToString(c.canvas);
    }
}

TEST_F(InitImageInfoViewTest, AFileThatGivesNoPictureLeavesAnEmptyBoxBesideTheTitle)
{
    // Holds text, so decoding fails, as opposed to absent.png, which cannot be opened at all.
    QFile notAPicture(folder.filePath(u"broken.png"_s));
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("not a picture");
    notAPicture.close();

    for (const QString &name : {u"absent.png"_s, u"broken.png"_s}) {
        SCOPED_TRACE(name.toStdString());
        RowStack host;
        auto *row = host.add(new InitImageInfoView({u"Image"_s, fileURL(name), 768, 1344}));
        // Read before any load result arrives, so the checks below show the box neither moves nor
        // resizes when no picture comes.
        const QRect box = row->initImageView()->geometry();

        // The file was read on a worker, and what it gave handed over.
        workerPool()->waitForDone();
        QCoreApplication::processEvents();
        EXPECT_TRUE(row->initImageView()->image().isNull());
        // The 54 × 94 phone box for a 768 × 1344 canvas sits at the trailing edge of the 345-wide
        // row, and the row is exactly as tall as the box.
        EXPECT_EQ(box, QRect(pageWidth - 54, 0, 54, 94));
        EXPECT_EQ(row->height(), 94);
        EXPECT_EQ(row->titleLabel()->text(), u"Image"_s);
        EXPECT_EQ(row->titleLabel()->geometry().left(), 0);
        // Allows one pixel of rounding between the title's and the box's vertical centres.
        EXPECT_LE(std::abs(row->titleLabel()->geometry().center().y() - box.center().y()), 1);
    }
}

TEST_F(InitImageInfoViewTest, ShowsTheCentreOfThePictureInTheCanvasAspect)
{
    // Drawn whole, each picture would show red and blue at its ends; only the green
    // middle band holds the canvas's aspect.
    const struct
    {
        QSize picture;
        Qt::Orientation bands;
        QSize canvas;
    } cases[] = {
        {{300, 100}, Qt::Horizontal, {1024, 1024}},
        {{100, 300}, Qt::Vertical, {1344, 768}},
        {{600, 100}, Qt::Horizontal, {768, 1344}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.picture) + " on " + testing::PrintToString(c.canvas));
        // Every case overwrites the same file, and each row is built after the save, so it reads
        // that case's picture.
        ASSERT_TRUE(bands(c.picture, c.bands).save(folder.filePath(u"reference.png"_s)));
        RowStack host;
        auto *row = host.add(new InitImageInfoView(
            {u"Image"_s, fileURL(u"reference.png"_s), c.canvas.width(), c.canvas.height()}));
        // Spins the event loop until the worker's image has been handed over, or fails on timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !row->initImageView()->image().isNull(); }));
        const QImage shown = row->initImageView()->image();

        // Sized to the canvas, not the picture: a 300 × 100 picture on a 1024 × 1024 canvas yields
        // 1024 × 1024.
        ASSERT_EQ(shown.size(), c.canvas);
        const int w = shown.width() - 1;
        const int h = shown.height() - 1;
        // Corners and centre: had the red or blue band reached the crop, a corner would show it.
        // For example, 100 × 300 vertical bands on a 1344 × 768 canvas give a 100 × 57 centre
        // slice, well inside the green band from 100 to 200.
        for (const QPoint &at :
             {QPoint(0, 0), QPoint(w, 0), QPoint(w / 2, h / 2), QPoint(0, h), QPoint(w, h)}) {
            EXPECT_EQ(shown.pixelColor(at), QColor(Qt::green)) << testing::PrintToString(QPointF(at));
        }
        // The picture's rect covers the whole view, so the crop fills the box rather than sitting
        // inside it.
        EXPECT_TRUE(row->initImageView()->imageRect().contains(QRectF(row->initImageView()->rect())))
            << "the picture fills its box";
    }
}
