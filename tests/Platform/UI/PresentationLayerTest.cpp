#include "PaintCounter.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Platform/UI/Window/Window.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

// A full-screen page at rest hides the screen beneath it wholly: a change on the page
// repaints the page, not that screen as well. Once the page starts to go, the screen
// beneath is painted again where it comes into sight.
TEST(PresentationLayerTest, AFullScreenPageAtRestKeepsTheScreenBeneathFromRepainting)
{
    // Instant until the page is at rest.
    Animator::shared().setInstant(true);
    Window window;
    auto *root = new ViewController;
    window.setRootViewController(root);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter rootPaints(root->view());
    auto *page = new ViewController;
    page->setModalPresentationStyle(PresentationStyle::fullScreen);
    PaintCounter pagePaints(page->view());
    root->present(page, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagePaints.paints > 0; }));

    const int rootPaintsAtRest = rootPaints.paints;
    const int pagePaintsAtRest = pagePaints.paints;
    page->view()->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagePaints.paints > pagePaintsAtRest; }));
    EXPECT_EQ(rootPaints.paints, rootPaintsAtRest);

    // Sliding away, the page uncovers the screen beneath while it is still on its way.
    Animator::shared().setInstant(false);
    const QPointer<QWidget> leaving(page->view());
    page->dismiss(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rootPaints.paints > rootPaintsAtRest; }));
    EXPECT_TRUE(leaving && leaving->isVisible());
}

// A full-screen page slides in over the frame the window showed: the screen beneath is
// not painted again, neither as the page appears nor while it slides, yet stays in sight
// above the page until the page covers it.
TEST(PresentationLayerTest, AFullScreenPageSlidesInOverTheWindowsFrameWithoutRepaintingIt)
{
    Animator::shared().setInstant(false);
    Window window;
    auto *root = new ViewController;
    ViewPalette::setBackgroundColor(root->view(), Qt::darkCyan);
    window.setRootViewController(root);
    PaintCounter rootPaints(root->view());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rootPaints.paints > 0; }));

    auto *page = new ViewController;
    page->setModalPresentationStyle(PresentationStyle::fullScreen);
    ViewPalette::setBackgroundColor(page->view(), Qt::darkMagenta);
    const int rootPaintsBefore = rootPaints.paints;
    bool presented = false;
    root->present(page, true, [&presented] { presented = true; });
    // As it comes, the page is below the window: the whole window shows the screen beneath.
    const QImage coming = window.grab().toImage();
    EXPECT_EQ(coming.pixelColor(coming.width() / 2, 10), QColor(Qt::darkCyan));
    EXPECT_EQ(coming.pixelColor(coming.width() / 2, coming.height() - 10), QColor(Qt::darkCyan));

    ASSERT_TRUE(QTest::qWaitFor([&] { return presented; }));
    EXPECT_EQ(rootPaints.paints, rootPaintsBefore);
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, 10), QColor(Qt::darkMagenta));
}
