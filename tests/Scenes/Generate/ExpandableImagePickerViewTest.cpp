/*
 * Tests for the reference-picture picker on the generate screen. Each test builds the picker in a
 * window, with a small PNG written to a temporary folder, and opens or closes it through toggle().
 * It then checks what shows, what the delegate hears and what inputData() reports. SetUp makes
 * animations instant, so visibility, alpha and sizes can be read right after each call. settle()
 * resizes the picker to its height for its width, so child frames always match the latest state.
 * The delegate and the analytics fake record calls and events in the order they arrive.
 */
#include "Scenes/Generate/InputViews/Views/ExpandableImagePickerView.h"

#include "FileLease.h"
#include "Platform/Foundation/BusyFiles.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Animation/ViewAnimation.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Window/Window.h"
#include "Scenes/Generate/InputViews/Views/SliderComponentView.h"
#include "Scenes/Generate/InputViews/Views/SnappableSlider.h"
#include "fakes/RecordingAnalyticsService.h"

#include <QLayout>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Turns each delegate callback into one word in calls, so a test can compare the whole sequence of
// callbacks with a single QStringList.
struct RecordingDelegate : ExpandableImagePickerViewDelegate
{
    void didTapUploadImage() override { calls << QStringLiteral("upload"); }
    void didChangeExpansion(bool isExpanded) override
    {
        calls << (isExpanded ? QStringLiteral("expanded") : QStringLiteral("collapsed"));
    }
    QStringList calls;
};

// The generate screen's reference-picture picker, in a phone window, with a picture
// file to choose.
class ExpandableImagePickerViewTest : public testing::Test
{
protected:
    // Instant animation is switched on first, so every show, hide and fade later in the test
    // completes within the call that starts it. The picture is saved before its URL is taken, so
    // setImage has a real file to read.
    void SetUp() override
    {
        Animator::shared().setInstant(true);
        analytics = RecordingAnalyticsService::install();
        // A 40 by 30 image filled with one colour is enough, because the tests only check whether
        // a picture is shown, never what it looks like.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("reference.png"))));
        picture = QUrl::fromLocalFile(folder.filePath(QStringLiteral("reference.png")));

        // A caption, no second value and a starting strength of 0.35, which the first test expects
        // to read back as slider value 35.
        picker =
            new ExpandableImagePickerView({QStringLiteral("Reference Image"), std::nullopt, 0.35F}, &window);
        picker->setDelegate(&delegate);
        // Fixes the width at 345 points from x 24; settle() later changes only the height.
        picker->setGeometry(24, 100, 345, 300);
        picker->show();
        window.show();
        settle();
    }
    // The animator is shared by every test, so instant mode is turned off again before the next
    // one.
    void TearDown() override { Animator::shared().setInstant(false); }
    QImage shownPicture() const { return child<ImageView>("selectedImageView")->image(); }

    void settle() const
    {
        // The picker's height depends on whether it is open and on what it shows, so it is resized
        // to heightForWidth and its layout is run at once. Without this, child sizes such as the
        // image area's 87-point height would still be those of the previous state.
        picker->resize(picker->width(), picker->heightForWidth(picker->width()));
        picker->layout()->activate();
    }
    void toggle() const
    {
        // Calls the picker's own row-tap handler, so each call flips between open and closed and
        // reports the change to the delegate.
        picker->didTapSelectionRow();
        settle();
    }
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // Looks children up by object name, so these tests depend on the names the picker gives
        // its subviews; an unknown name gives null.
        return picker->findChild<T *>(QLatin1String(name));
    }
    // Where a child sits in the picker's coordinates.
    QPoint centreOf(const char *name) const
    {
        // Maps the child's centre into the picker's coordinates, so tapAt can take it as a point.
        return child(name)->mapTo(picker, child(name)->rect().center());
    }
    void tapAt(QPoint point) const
    {
        // Sends the click to the deepest child under the point, in that child's own coordinates,
        // or to the picker itself when the point hits no child, as with the margin at (6, 6). This
        // matches where a real click at that spot would be delivered.
        QTest::mouseClick(picker->childAt(point) ? picker->childAt(point) : picker, Qt::LeftButton, {},
                          picker->childAt(point) ? picker->childAt(point)->mapFrom(picker, point) : point);
        settle();
    }
    // Reads the slider's alpha through ViewAnimation, the same value the picker sets when it dims
    // or wakes the slider.
    qreal sliderAlpha() const { return ViewAnimation::alpha(picker->sliderComponent()); }
    bool sliderTakesTouches() const
    {
        // A slider that lets mouse events pass through counts as inert; this is how the tests tell
        // a dimmed slider from a live one.
        return !picker->sliderComponent()->testAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Declared first, so it is destroyed last, after the window and the picker it owns.
    QTemporaryDir folder;
    QUrl picture;
    Window window;
    RecordingDelegate delegate;
    // Parented to window in SetUp, so the window deletes it and the fixture does not.
    ExpandableImagePickerView *picker = nullptr;
    std::shared_ptr<RecordingAnalyticsService> analytics;
};

// Closed, the picker hides both its area and its slider. Opened without a picture, it shows the
// upload button and a slider at 0.3 alpha that ignores touches.
TEST_F(ExpandableImagePickerViewTest, StartsClosedWithoutAPictureAndAnInertSliderAt35)
{
    EXPECT_FALSE(picker->isExpanded());
    EXPECT_FALSE(picker->inputData().imageURL);
    EXPECT_FLOAT_EQ(picker->inputData().imageStrenght, 0.35F);
    EXPECT_FALSE(child("imagePickerArea")->isVisible());
    EXPECT_FALSE(picker->sliderComponent()->isVisible());
    EXPECT_EQ(picker->sliderComponent()->value(), 35);

    toggle();
    EXPECT_TRUE(child("imagePickerArea")->isVisible());
    EXPECT_EQ(child("imagePickerArea")->height(), 87);
    EXPECT_TRUE(child("uploadButton")->isVisible());
    EXPECT_FALSE(child("clearImageButton")->isVisible());
    EXPECT_DOUBLE_EQ(sliderAlpha(), 0.3);
    EXPECT_FALSE(sliderTakesTouches());
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("expanded")});
}

// setImage switches the buttons and logs the event at once, but the image itself appears later,
// hence the wait. The image view's opacity follows the strength.
TEST_F(ExpandableImagePickerViewTest, APictureWakesTheSliderAndTheStrengthDimsIt)
{
    toggle();
    picker->setImage(picture);

    EXPECT_EQ(picker->inputData().imageURL, picture);
    EXPECT_FALSE(child("uploadButton")->isVisible());
    EXPECT_TRUE(child("clearImageButton")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownPicture().isNull(); }));
    EXPECT_DOUBLE_EQ(child<ImageView>("selectedImageView")->opacity(), 0.35F);
    EXPECT_DOUBLE_EQ(sliderAlpha(), 1.0);
    EXPECT_TRUE(sliderTakesTouches());
    EXPECT_EQ(analytics->events(), QList<Event>{Event::initImageSelected});

    // Emitting the slider's signal directly, as a drag would; the picker takes the value as a
    // percentage, so 80 becomes a strength of 0.8.
    emit picker->sliderComponent()->sliderView()->valueChanged(80.0F);
    EXPECT_FLOAT_EQ(picker->inputData().imageStrenght, 0.8F);
    EXPECT_DOUBLE_EQ(child<ImageView>("selectedImageView")->opacity(), 0.8F);
}

// Clearing brings back the no-picture look but keeps the strength, and the kept 0.6 is applied to
// the next picture. The delegate is told nothing new, so its last call is still "expanded".
TEST_F(ExpandableImagePickerViewTest, ClearingKeepsTheStrengthForTheNextPicture)
{
    toggle();
    picker->setImage(picture);
    emit picker->sliderComponent()->sliderView()->valueChanged(60.0F);

    QTest::mouseClick(child("clearImageButton"), Qt::LeftButton);
    EXPECT_FALSE(picker->inputData().imageURL);
    EXPECT_TRUE(child<ImageView>("selectedImageView")->image().isNull());
    EXPECT_TRUE(child("uploadButton")->isVisible());
    EXPECT_FALSE(child("clearImageButton")->isVisible());
    EXPECT_DOUBLE_EQ(sliderAlpha(), 0.3);
    EXPECT_FALSE(sliderTakesTouches());
    EXPECT_FLOAT_EQ(picker->inputData().imageStrenght, 0.6F);
    EXPECT_TRUE(delegate.calls.endsWith(QStringLiteral("expanded")));

    picker->setImage(picture);
    EXPECT_DOUBLE_EQ(child<ImageView>("selectedImageView")->opacity(), 0.6F);
}

// The chosen picture is read on a worker, and opened as the data folder's files are: a
// picture that cannot be read (missing, or a FIFO, whose open would wait for a writer) stays
// chosen with an empty area, and the window never waits for it; one that another program
// holds a lease on shows once it is free.
TEST_F(ExpandableImagePickerViewTest, TheChosenPictureIsReadOffTheWindowAndShowsOnceItCanBe)
{
    // Sets a 10 ms retry for busy files, so the leased-picture case below does not wait long
    // between attempts.
    BusyFiles::startLaunch({.retry = std::chrono::milliseconds(10)});
    toggle();
    const QString fifo = folder.filePath(QStringLiteral("fifo.png"));
    // A named pipe with no writer: opening it for reading would block, so this case passes only if
    // the read happens away from the window's thread.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &unreadable : {folder.filePath(QStringLiteral("gone.png")), fifo}) {
        SCOPED_TRACE(unreadable.toStdString());
        const QUrl chosen = QUrl::fromLocalFile(unreadable);
        picker->setImage(chosen);
        EXPECT_EQ(picker->inputData().imageURL, chosen);
        EXPECT_TRUE(child("clearImageButton")->isVisible());
        EXPECT_FALSE(child("uploadButton")->isVisible());
        // Lets the worker finish its read, then delivers whatever it posted back, before checking
        // that nothing is shown.
        waitForWorkers();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(shownPicture().isNull());
    }

    // The lease lasts an hour, so the picture can only appear once the test itself releases it.
    auto lease = std::make_unique<FileLease>(picture.toLocalFile(), std::chrono::hours(1));
    ASSERT_EQ(lease->error(), 0) << std::strerror(lease->error());
    picker->setImage(picture);
    // wasBroken turning true shows that the read has reached the leased file. While the lease is
    // held the picture stays hidden; releasing it lets the read go through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lease->wasBroken(); }));
    EXPECT_TRUE(shownPicture().isNull());
    lease.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shownPicture().isNull(); }));
}

// A picture cleared, or chosen again, while it is read shows only as the last choice has it.
TEST_F(ExpandableImagePickerViewTest, OnlyTheLastChoiceShows)
{
    // Each setImage or clear replaces any read still in flight. A result for an earlier choice
    // that arrives after a later one must not be shown.
    toggle();
    picker->setImage(picture);
    picker->clearImagePicker();
    waitForWorkers();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(shownPicture().isNull());

    picker->setImage(picture);
    const QUrl missing = QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.png")));
    picker->setImage(missing);
    waitForWorkers();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(shownPicture().isNull());
}

TEST_F(ExpandableImagePickerViewTest, OnlyTapsOutsideTheImageAreaAndSliderToggleTheBox)
{
    toggle();
    picker->setImage(picture);
    delegate.calls.clear();

    // Each row names a spot, how to find it and the delegate calls a tap there should cause. Taps
    // that toggle build on one another, so row order matters: the caption closes the box, the note
    // reopens it and the margin closes it again, which leaves it closed.
    const struct
    {
        const char *where;
        std::function<QPoint()> point;
        QStringList calls;
    } places[] = {
        {"image area",
         [&] { return centreOf("imagePickerArea") - QPoint(60, 0); },
         {QStringLiteral("upload")}},
        {"slider", [&] { return centreOf("sliderComponentView"); }, {}},
        {"clear button", [&] { return centreOf("clearImageButton"); }, {}},
        {"caption", [&] { return centreOf("boxTitleLabel"); }, {QStringLiteral("collapsed")}},
        {"optional note", [&] { return centreOf("boxSelectionLabel"); }, {QStringLiteral("expanded")}},
        {"margin", [] { return QPoint(6, 6); }, {QStringLiteral("collapsed")}},
    };
    for (const auto &place : places) {
        delegate.calls.clear();
        tapAt(place.point());
        EXPECT_EQ(delegate.calls, place.calls) << place.where;
    }
    // Ends closed because the last toggling row, the margin, closes the box.
    EXPECT_FALSE(picker->isExpanded());
}

// Closing hides the slider but keeps both the URL and the strength. On reopening, the slider is
// live again and shows 50, the strength times 100.
TEST_F(ExpandableImagePickerViewTest, ClosingKeepsTheChosenPictureAndItsStrength)
{
    toggle();
    picker->setImage(picture);
    emit picker->sliderComponent()->sliderView()->valueChanged(50.0F);

    toggle();

    EXPECT_FALSE(picker->isExpanded());
    EXPECT_EQ(picker->inputData().imageURL, picture);
    EXPECT_FLOAT_EQ(picker->inputData().imageStrenght, 0.5F);
    EXPECT_FALSE(picker->sliderComponent()->isVisible());
    toggle();
    EXPECT_DOUBLE_EQ(sliderAlpha(), 1.0);
    EXPECT_EQ(picker->sliderComponent()->value(), 50);
}

} // namespace
