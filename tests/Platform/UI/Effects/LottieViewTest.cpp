/*
 * Loads animations by name or from a file into a LottieView and checks how it plays, pauses, maps
 * a progress to a frame and renders, with the shared Animator either instant and recording or in
 * real time. Bad files are made from the bundled animation with one key changed, and each must
 * leave the view empty with a single warning naming its path.
 */
#include "Platform/UI/Effects/LottieView.h"

#include "CapturedMessages.h"
#include "Platform/UI/Animation/Animator.h"
#include "PrintTo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The bundled demo animation parsed into an object, the good file from which the bad cases are
// made.
QJsonObject bundledAnimation()
{
    QFile file(QStringLiteral(":/animations/demoPulse.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Applies one change to a fresh copy and writes it back as JSON, so a refused file differs from a
// loading one only in that change.
QByteArray bundledWith(const std::function<void(QJsonObject &)> &change)
{
    QJsonObject animation = bundledAnimation();
    change(animation);
    return QJsonDocument(animation).toJson();
}

// True at the first pixel with any alpha, scanning row by row; false for an empty or fully
// transparent image.
bool hasVisiblePixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

// What the view paints, on a transparent ground.
QImage painted(QWidget &view)
{
    // Premultiplied and filled transparent, so any alpha left afterwards came from the view's
    // painting.
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

class LottieViewTest : public testing::Test
{
protected:
    void SetUp() override { view.resize(120, 120); }
    // Animator::shared() outlives each test, so the modes some tests turn on are turned off here
    // for the next one.
    void TearDown() override
    {
        Animator::shared().setInstant(false);
        Animator::shared().setRecording(false);
    }

    LottieView view;
};

} // namespace

TEST_F(LottieViewTest, PlaysOnceInTheFilesDurationAndStaysOnTheLastFrame)
{
    Animator::shared().setInstant(true);
    // Instant makes play finish within the call, and recording keeps one record per run with its
    // duration.
    Animator::shared().setRecording(true);
    ASSERT_TRUE(view.loadNamed(QStringLiteral("demoPulse")));
    EXPECT_EQ(view.totalFrames(), 60);
    EXPECT_EQ(view.animationSize(), QSize(200, 200));
    QSignalSpy finished(&view, &LottieView::finished);

    view.play();

    ASSERT_EQ(Animator::shared().records().size(), 1);
    // 60 frames in 2.0 seconds, which is 30 frames a second; the last frame shown is then 59.
    EXPECT_DOUBLE_EQ(Animator::shared().records().first().duration, 2.0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(view.isPlaying());
    EXPECT_EQ(view.currentFrame(), view.totalFrames() - 1);
    EXPECT_TRUE(hasVisiblePixels(painted(view)));
}

TEST_F(LottieViewTest, PausedMidwayKeepsItsFrame)
{
    ASSERT_TRUE(view.loadNamed(QStringLiteral("demoPulse")));
    QSignalSpy finished(&view, &LottieView::finished);
    view.play();
    ASSERT_TRUE(view.isPlaying());
    // In real time here: wait until at least one frame has passed, so the pause comes midway.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.currentFrame() > 0; }));

    view.pause();
    const int frame = view.currentFrame();
    const QImage image = view.frameImage();

    EXPECT_FALSE(view.isPlaying());
    // Nothing is left to move it on.
    EXPECT_FALSE(Animator::shared().isRunning());
    // Gives any pending timer event the chance to move the frame, which it must not.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.currentFrame(), frame);
    EXPECT_LT(frame, view.totalFrames() - 1);
    EXPECT_EQ(view.frameImage(), image);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(LottieViewTest, ShowsTheFrameOfAProgressWithinTheAnimation)
{
    ASSERT_TRUE(view.loadNamed(QStringLiteral("demoPulse")));
    const int last = view.totalFrames() - 1;
    const struct
    {
        qreal progress;
        int frame;
    } cases[] = {{-0.5, 0}, {0.0, 0}, {1.0, last}, {3.0, last}};
    for (const auto &c : cases) {
        view.setProgress(c.progress);
        EXPECT_EQ(view.currentFrame(), c.frame) << "progress " << c.progress;
    }
    view.setProgress(0.0);
    const QImage first = view.frameImage();
    view.setProgress(0.5);
    EXPECT_NE(view.frameImage(), first);
}

TEST_F(LottieViewTest, RendersAtTheViewsSizeInDevicePixels)
{
    ASSERT_TRUE(view.loadNamed(QStringLiteral("demoPulse")));
    view.resize(56, 40);
    const QImage frame = view.frameImage();
    // The image is in device pixels: at a ratio of 2, a 56 by 40 view gives a 112 by 80 frame.
    EXPECT_EQ(frame.size(), (QSizeF(56, 40) * view.devicePixelRatioF()).toSize());
    EXPECT_TRUE(hasVisiblePixels(frame));
}

TEST_F(LottieViewTest, RefusesBadFilesWithAWarningAndAnEmptyView)
{
    QTemporaryDir folder;
    const struct
    {
        const char *what;
        QByteArray contents;
    } cases[] = {
        {"invalid JSON", R"({"v": "5.7.4", "layers": [)"},
        {"JSON but no animation", "[1, 2, 3]"},
        {"no layers", bundledWith([](QJsonObject &a) { a.remove(QStringLiteral("layers")); })},
        {"over 2 MiB", QJsonDocument(bundledAnimation()).toJson() + QByteArray(2 * 1024 * 1024, ' ')},
        {"absurd frame count", bundledWith([](QJsonObject &a) { a[QStringLiteral("op")] = 100000; })},
        {"absurd width", bundledWith([](QJsonObject &a) { a[QStringLiteral("w")] = 10000; })},
        {"zero height", bundledWith([](QJsonObject &a) { a[QStringLiteral("h")] = 0; })},
        {"no frame rate", bundledWith([](QJsonObject &a) { a[QStringLiteral("fr")] = 0; })},
        {"picture from the disk", bundledWith([](QJsonObject &a) {
             // An asset with a folder and a file name points at a picture outside the animation.
             a[QStringLiteral("assets")] =
                 QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("picture")},
                                        {QStringLiteral("w"), 10},
                                        {QStringLiteral("h"), 10},
                                        {QStringLiteral("u"), QStringLiteral("/tmp/")},
                                        {QStringLiteral("p"), QStringLiteral("a.png")}}};
         })},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QStringLiteral("case%1.json").arg(index++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        // A good animation is loaded first, so the failed load must also drop it rather than keep
        // its frames.
        ASSERT_TRUE(view.loadNamed(QStringLiteral("demoPulse")));
        // Made after the good load, so only the messages of the failed load are counted.
        CapturedMessages messages;

        EXPECT_FALSE(view.loadFile(path));

        EXPECT_FALSE(view.isLoaded());
        EXPECT_EQ(view.totalFrames(), 0);
        EXPECT_TRUE(view.frameImage().isNull());
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages().first().contains(path)) << messages.messages().first().toStdString();
        view.play();
        view.setProgress(0.5);
        EXPECT_FALSE(view.isPlaying());
        EXPECT_FALSE(hasVisiblePixels(painted(view)));
    }
}

TEST_F(LottieViewTest, RefusesAnUnknownName)
{
    CapturedMessages messages;
    // The constructor loads by name; an unknown one leaves the view empty with one warning naming
    // it.
    LottieView named(QStringLiteral("noSuchAnimation"));
    EXPECT_FALSE(named.isLoaded());
    named.resize(50, 50);
    EXPECT_FALSE(hasVisiblePixels(painted(named)));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().contains(QStringLiteral("noSuchAnimation")));
}

TEST_F(LottieViewTest, TheLoadingAnimationDrawsSomethingWhereverItStops)
{
    ASSERT_TRUE(view.loadNamed(QStringLiteral("veskLoading")));
    EXPECT_GE(view.duration(), 2.0);
    EXPECT_LE(view.duration(), 4.0);
    // The first-launch screen may pause it anywhere, so no frame may be empty.
    for (const qreal progress : {0.0, 0.5, 1.0}) {
        view.setProgress(progress);
        EXPECT_TRUE(hasVisiblePixels(view.frameImage())) << "progress " << progress;
    }
}
