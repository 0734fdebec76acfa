#include "Platform/UI/Effects/BlurView.h"

#include "PrintTo.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stripes 4 points wide: black and white, and from `lightFrom` on white and light grey;
// or a red card.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(QWidget *parent)
        : QWidget(parent)
    {}
    int lightFrom = 10000;
    // Set: the widget is a red card, and this runs each time it paints.
    std::function<void()> painted;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (painted) {
            painter.fillRect(rect(), Qt::red);
            painted();
            return;
        }
        painter.fillRect(rect(), Qt::white);
        for (int x = 0; x < width(); x += 8) {
            painter.fillRect(x, 0, 4, height(), x < lightFrom ? Qt::black : Qt::lightGray);
        }
    }
};

struct Brightness
{
    double mean = 0.0;
    double variance = 0.0;
    double redExcess = 0.0; // how much redder than green, on average
};

Brightness measure(const QImage &image)
{
    Brightness result;
    const double count = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            result.mean += qGray(pixel) / count;
            result.redExcess += (qRed(pixel) - qGreen(pixel)) / count;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double difference = qGray(image.pixel(x, y)) - result.mean;
            result.variance += difference * difference / count;
        }
    }
    return result;
}

class BlurViewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 300);
        backdrop->setGeometry(window.rect());
        blur->setGeometry(60, 60, 120, 80);
        window.show();
    }

    // The window where the view lies, as the user sees it.
    Brightness seen()
    {
        return measure(window.grab(QRect(blur->mapTo(&window, QPoint(0, 0)), blur->size())).toImage());
    }

    QWidget window;
    Backdrop *backdrop = new Backdrop(&window);
    QWidget *card = new QWidget(&window);
    BlurView *blur = new BlurView(BlurView::Style::ultraThinDark, &window);
};

} // namespace

TEST_F(BlurViewTest, ShowsABlurredDarkerPictureOfWhatLiesBehind)
{
    const Brightness behind = measure(backdrop->grab(blur->geometry()).toImage());
    double previousMean = behind.mean;
    for (const BlurView::Style style : {BlurView::Style::ultraThinDark, BlurView::Style::dark}) {
        blur->setBlurStyle(style);
        blur->refresh();
        const Brightness shown = seen();
        EXPECT_LT(shown.variance, behind.variance * 0.02)
            << "stripes' variance " << behind.variance << ", blurred " << shown.variance;
        // The dark material is darker than the ultra-thin one, which is darker than the stripes.
        EXPECT_LT(shown.mean, previousMean);
        EXPECT_GT(shown.mean, 5.0) << "the stripes should still show through";
        previousMean = shown.mean;
    }
}

TEST_F(BlurViewTest, LeavesOutItselfAndWhatLiesAboveIt)
{
    auto *above = new QWidget(&window);
    above->setAutoFillBackground(true);
    QPalette red = above->palette();
    red.setColor(QPalette::Window, Qt::red);
    above->setPalette(red);
    above->setGeometry(blur->geometry().adjusted(20, 20, -20, -20));
    above->show();

    // Only the view's own painting: the red widget is on top of it in the window.
    const auto painted = [&] {
        QImage image(blur->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        blur->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return measure(image);
    };
    blur->refresh();
    const Brightness first = painted();
    blur->refresh();
    const Brightness second = painted();

    EXPECT_LT(std::abs(first.redExcess), 1.0);
    // Its own earlier picture does not feed into the next one.
    EXPECT_NEAR(second.mean, first.mean, 0.5);
}

TEST_F(BlurViewTest, TakesANewPictureWhenItOrItsCardMoves)
{
    backdrop->lightFrom = 150;
    card->setGeometry(0, 0, 300, 300);
    card->show();
    const struct
    {
        const char *what;
        QWidget *moved;
        QPoint from;
        QPoint to;
    } cases[] = {{"the view", blur, {20, 60}, {190, 200}}, {"its card", card, {0, 0}, {170, 140}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        blur->setParent(c.moved == card ? card : &window);
        blur->setGeometry(QRect(c.moved == card ? QPoint(20, 60) : c.from, QSize(100, 80)));
        c.moved->move(c.from);
        blur->show();
        blur->refresh();
        const double overDarkStripes = seen().mean;

        c.moved->move(c.to);

        // Blurred light stripes: bright and even.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return seen().mean > overDarkStripes + 20.0 && seen().variance < 20.0;
        })) << "over dark stripes "
            << overDarkStripes << ", now " << seen().mean << " with variance " << seen().variance;
    }
}

TEST_F(BlurViewTest, AScreenSizedPictureIsBlurredOnAWorkerOnceAndKept)
{
    window.resize(393, 852);
    backdrop->setGeometry(window.rect());
    blur->hide();
    auto *screen = new BlurView(BlurView::Style::ultraThinDark, &window);
    screen->setGeometry(window.rect());
    QSignalSpy pictures(screen, &BlurView::pictureChanged);
    // Until the worker is done the view shows nothing, and offers the picture behind it as
    // sharp as the window shows it, for whoever covers the view to paint in its place.
    QImage sharpBehind;
    QImage shownMeanwhile;
    QObject::connect(screen, &BlurView::pictureChanged, screen, [&] {
        if (sharpBehind.isNull() && screen->picture().isNull()) {
            sharpBehind = screen->pictureBehind().convertToFormat(QImage::Format_RGB32);
            shownMeanwhile = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
    });
    screen->show();
    const auto shown = [&] { return measure(window.grab().toImage()); };
    EXPECT_GT(shown().variance, 1000.0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->picture().isNull(); }));
    ASSERT_FALSE(sharpBehind.isNull());
    EXPECT_EQ(sharpBehind, shownMeanwhile);
    EXPECT_TRUE(screen->pictureBehind().isNull());
    EXPECT_EQ(screen->picture().size(), screen->size());
    EXPECT_LT(shown().variance, 20.0);
    // Repaints draw the kept picture; they take no new one.
    const qsizetype taken = pictures.size();
    for (int paint = 0; paint < 3; ++paint) {
        screen->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pictures.size(), taken);
}

TEST_F(BlurViewTest, ALayerThatTakesTheLastFrameBlursWhatTheWindowShowed)
{
    window.resize(393, 852);
    backdrop->setGeometry(window.rect());
    blur->hide();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Painted again, the backdrop would now show light stripes; the window still shows the
    // dark ones it painted.
    backdrop->lightFrom = 0;
    constexpr double darkStripes = 127.5;
    constexpr double lightStripes = 225.0;

    // A screen-sized layer that takes the last frame, not shown yet.
    const auto makeLayer = [&] {
        auto layer = std::make_unique<BlurView>(BlurView::Style::dark, &window);
        layer->setTakesLastFrame(true);
        layer->setGeometry(window.rect());
        return layer;
    };
    // The picture behind the layer once shown, while it is blurred.
    const auto behind = [&](BlurView &layer) {
        QImage picture;
        QObject::connect(&layer, &BlurView::pictureChanged, &layer, [&] {
            if (picture.isNull()) {
                picture = layer.pictureBehind();
            }
        });
        layer.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !picture.isNull(); }));
        return measure(picture);
    };

    EXPECT_NEAR(behind(*makeLayer()).mean, darkStripes, 10.0) << "nothing stands above: the frame shown";

    // A card shown above the layer's place is in the window's frame: the window is painted
    // again under the layer, without the card.
    const std::unique_ptr<BlurView> layer = makeLayer();
    auto *above = new Backdrop(&window);
    above->setGeometry(100, 100, 100, 100);
    bool cardPainted = false;
    above->painted = [&] { cardPainted = true; };
    above->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cardPainted; }));
    const Brightness painted = behind(*layer);
    EXPECT_NEAR(painted.mean, lightStripes, 10.0);
    EXPECT_LT(std::abs(painted.redExcess), 1.0);
}
