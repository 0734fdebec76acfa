#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Window/Window.h"

#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A view that counts its paints.
class CountingView : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { ++paints; }

public:
    int paints = 0;
};

// A screen whose view is one counting view.
class CountingScreen : public ViewController
{
public:
    CountingView *counting = nullptr;

protected:
    QWidget *loadView() override { return counting = new CountingView; }
};

} // namespace

// A full-screen page at rest hides the screen beneath it wholly: a change on the page
// repaints the page, not that screen as well. Once the page starts to go, the screen
// beneath is painted again where it comes into sight.
TEST(PresentationLayerTest, AFullScreenPageAtRestKeepsTheScreenBeneathFromRepainting)
{
    // Instant until the page is at rest.
    Animator::shared().setInstant(true);
    Window window;
    auto *root = new CountingScreen;
    window.setRootViewController(root);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *page = new CountingScreen;
    page->setModalPresentationStyle(PresentationStyle::fullScreen);
    root->present(page, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->counting->paints > 0; }));

    const int rootPaints = root->counting->paints;
    const int pagePaints = page->counting->paints;
    page->counting->update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->counting->paints > pagePaints; }));
    EXPECT_EQ(root->counting->paints, rootPaints);

    // Sliding away, the page uncovers the screen beneath while it is still on its way.
    Animator::shared().setInstant(false);
    const QPointer<QWidget> leaving(page->counting);
    page->dismiss(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return root->counting->paints > rootPaints; }));
    EXPECT_TRUE(leaving && leaving->isVisible());
}
