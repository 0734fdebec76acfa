#include "Platform/UI/Controls/ImageView.h"

#include "PrintTo.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Mode = ImageView::ContentMode;

QImage filled(const QSize &size, const QColor &color, qreal ratio = 1.0)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    image.setDevicePixelRatio(ratio);
    return image;
}

TEST(ImageView, DrawsThePictureWhereItsContentModeSays)
{
    const struct
    {
        QSize view;
        QSize picture;
        qreal ratio;
        Mode mode;
        QRectF drawn;
    } cases[] = {
        // A wide picture in a square view.
        {{100, 100}, {200, 100}, 1.0, Mode::aspectFit, {0, 25, 100, 50}},
        {{100, 100}, {200, 100}, 1.0, Mode::aspectFill, {-50, 0, 200, 100}},
        {{100, 100}, {200, 100}, 1.0, Mode::scaleToFill, {0, 0, 100, 100}},
        // A tall picture in a wide view.
        {{200, 100}, {50, 100}, 1.0, Mode::aspectFit, {75, 0, 50, 100}},
        {{200, 100}, {50, 100}, 1.0, Mode::aspectFill, {0, -150, 200, 400}},
        // A small picture grows to fit.
        {{300, 200}, {30, 30}, 1.0, Mode::aspectFit, {50, 0, 200, 200}},
        {{300, 200}, {30, 30}, 1.0, Mode::aspectFill, {0, -50, 300, 300}},
        // The same aspect fits and fills alike.
        {{120, 60}, {40, 20}, 1.0, Mode::aspectFill, {0, 0, 120, 60}},
        // A picture's size in points ignores its pixel density.
        {{100, 100}, {400, 200}, 2.0, Mode::aspectFit, {0, 25, 100, 50}},
        // Nothing to draw.
        {{100, 100}, {}, 1.0, Mode::aspectFit, {}},
        {{0, 100}, {20, 20}, 1.0, Mode::aspectFill, {}},
    };
    for (const auto &c : cases) {
        ImageView view;
        view.resize(c.view);
        view.setContentMode(c.mode);
        view.setImage(c.picture.isEmpty() ? QImage() : filled(c.picture, Qt::red, c.ratio));
        EXPECT_EQ(view.imageRect(), c.drawn)
            << "picture " << c.picture.width() << "×" << c.picture.height() << " in " << c.view.width() << "×"
            << c.view.height() << ", mode " << int(c.mode);
    }
}

TEST(ImageView, TintDrawsThePicturesShapeInOneColour)
{
    // A red square with a transparent margin, over a black box.
    QImage picture = filled({40, 40}, Qt::transparent);
    QPainter(&picture).fillRect(10, 10, 20, 20, QColor(255, 0, 0, 128));
    ImageView view;
    view.resize(40, 40);
    view.setImage(picture);
    view.setBoxLook({Qt::black, 0.0, 0.0, {}});
    view.setTintColor(Qt::white);

    const QImage drawn = view.grab().toImage();

    // The square keeps its half alpha: white over black at 50 %.
    const QColor inside = drawn.pixelColor(20, 20);
    EXPECT_NEAR(inside.red(), 128, 2);
    EXPECT_EQ(inside.red(), inside.blue());
    EXPECT_EQ(drawn.pixelColor(3, 3), QColor(Qt::black));

    view.setTintColor({});
    EXPECT_EQ(view.grab().toImage().pixelColor(20, 20).blue(), 0) << "own colours again";
}

TEST(ImageView, CornerRadiusCutsThePictureAndTheBorderLiesOverIt)
{
    ImageView view;
    view.resize(100, 100);
    view.setContentMode(Mode::aspectFill);
    view.setImage(filled({300, 100}, Qt::red));
    view.setBoxLook({Qt::transparent, 30.0, 4.0, Qt::blue});

    QImage drawn(view.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    view.render(&drawn, {}, {}, QWidget::DrawChildren);

    EXPECT_EQ(drawn.pixelColor(2, 2).alpha(), 0) << "cut off at the corner";
    EXPECT_EQ(drawn.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(drawn.pixelColor(50, 1), QColor(Qt::blue)) << "the border over the picture";
}

} // namespace

// A picture that points the way the interface reads turns round with the direction its
// view lays out in, also when that direction changes later.
TEST(ImageView, APictureThatFollowsTheReadingDirectionIsMirroredRightToLeft)
{
    QImage halves(20, 10, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&halves);
        painter.fillRect(0, 0, 10, 10, Qt::red);
        painter.fillRect(10, 0, 10, 10, Qt::blue);
    }
    const struct
    {
        bool flips;
        Qt::LayoutDirection direction;
        QColor left;
    } cases[] = {
        {true, Qt::RightToLeft, Qt::blue},
        {true, Qt::LeftToRight, Qt::red},
        {false, Qt::RightToLeft, Qt::red},
        // Back again: the view follows the change.
        {true, Qt::RightToLeft, Qt::blue},
    };
    QWidget screen;
    auto *view = new ImageView(&screen);
    view->resize(20, 10);
    view->setImage(halves);
    for (const auto &c : cases) {
        view->setFlipsForRightToLeftLayoutDirection(c.flips);
        screen.setLayoutDirection(c.direction);
        const QImage shown = view->grab().toImage();
        EXPECT_EQ(shown.pixelColor(3, 5), c.left) << "flips " << c.flips << ", direction " << c.direction;
        EXPECT_NE(shown.pixelColor(16, 5), c.left) << "flips " << c.flips << ", direction " << c.direction;
    }
}

TEST(ImageView, APictureScaledOnAWorkerLooksAsOneScaledWhilePainting)
{
    QImage picture(768, 1344, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::darkBlue);
    for (int y = 0; y < picture.height(); y += 6) {
        painter.fillRect(0, y, picture.width(), 3, QColor::fromHsv(y % 360, 200, 230));
    }
    painter.end();
    ImageView atOnce;
    ImageView onAWorker;
    onAWorker.setScalesOffGuiThread(true);
    for (ImageView *view : {&atOnce, &onAWorker}) {
        view->setContentMode(Mode::aspectFit);
        view->resize(361, 600);
        view->setImage(picture);
    }
    const auto shown = [](ImageView &view) { return view.grab().toImage(); };
    // Until its copy is ready the view shows no picture.
    ImageView empty;
    empty.resize(361, 600);
    EXPECT_EQ(shown(onAWorker), shown(empty));

    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(onAWorker) == shown(atOnce); }));
    // A new size is scaled for again, and shows as it would have.
    for (ImageView *view : {&atOnce, &onAWorker}) {
        view->resize(300, 500);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(onAWorker) == shown(atOnce); }));
}
