#include "PaintCounter.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/ViewController.h"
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
