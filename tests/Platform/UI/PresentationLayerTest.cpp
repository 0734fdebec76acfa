#include "InstantAnimations.h"
#include "PaintCounter.h"
#include "Platform/UI/Animation/Animator.h"
#include "Platform/UI/Controllers/ViewController.h"
#include "Platform/UI/Layout/StackView.h"
#include "Platform/UI/Lists/StackScrollView.h"
#include "Platform/UI/Theme/ViewPalette.h"
#include "Platform/UI/Window/Window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with its root screen, and full-screen pages to present over it. Animations end as
// they start unless a test runs them; the switch is put back after each test.
class PresentationLayerTest : public testing::Test
{
protected:
    // Whether the window came on screen.
    bool showWindow()
    {
        window.setRootViewController(root);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    static ViewController *fullScreenPage()
    {
        auto *page = new ViewController;
        page->setModalPresentationStyle(PresentationStyle::fullScreen);
        return page;
    }

    InstantAnimations instant;
    Window window;
    ViewController *root = new ViewController;
};

// A row of a page that notes each width it is measured at, and where it was as it showed.
class MeasuredRow : public QWidget
{
public:
    static constexpr int height = 40;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        measuredAt.insert(width);
        return height;
    }
    mutable QSet<int> measuredAt;
    QRect placeWhenShown;

protected:
    void showEvent(QShowEvent *) override { placeWhenShown = geometry(); }
};

} // namespace

// A full-screen page at rest hides the screen beneath it wholly: a change on the page
// repaints the page, not that screen as well. Once the page starts to go, the screen
// beneath is painted again where it comes into sight.
TEST_F(PresentationLayerTest, AFullScreenPageAtRestKeepsTheScreenBeneathFromRepainting)
{
    // Instant until the page is at rest.
    ASSERT_TRUE(showWindow());
    PaintCounter rootPaints(root->view());
    ViewController *page = fullScreenPage();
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
TEST_F(PresentationLayerTest, AFullScreenPageSlidesInOverTheWindowsFrameWithoutRepaintingIt)
{
    Animator::shared().setInstant(false);
    ViewPalette::setBackgroundColor(root->view(), Qt::darkCyan);
    PaintCounter rootPaints(root->view());
    ASSERT_TRUE(showWindow());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rootPaints.paints > 0; }));

    ViewController *page = fullScreenPage();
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

// A screen made and laid out ahead of its presentation, at the window's size, is presented
// as it was laid out: its layouts, nested ones too, ran before it showed.
TEST_F(PresentationLayerTest, AScreenLaidOutAheadShowsAsItWasLaidOut)
{
    ASSERT_TRUE(showWindow());

    ViewController *page = fullScreenPage();
    QWidget *view = page->view();
    // Margins of its own, as the app's screens set them: a layout's default margins differ
    // between a window and a widget inside one.
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(16, 16, 16, 16);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    auto *title = new QLabel(QStringLiteral("A title long enough to wrap onto a second line or more"));
    title->setWordWrap(true);
    rowLayout->addWidget(title);
    rowLayout->addWidget(new QLabel(QStringLiteral("end")));
    column->addWidget(row);
    column->addStretch();
    view->resize(window.size());
    page->layOutAhead();
    const QRect rowPlace = row->geometry();
    const QRect titlePlace = title->geometry();
    EXPECT_EQ(rowPlace.width(),
              window.width() - column->contentsMargins().left() - column->contentsMargins().right());

    root->present(page, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return title->isVisible(); }));
    EXPECT_EQ(row->geometry(), rowPlace);
    EXPECT_EQ(title->geometry(), titlePlace);
}

// The stack of a page made off screen waits for the width its page gives it: it measures
// nothing at a width it will not have, not even on the turn after the page is built. Laid
// out ahead, each row is measured at its width and put in its place, which it keeps as the
// page shows.
TEST_F(PresentationLayerTest, AStackLaidOutAheadMeasuresItsRowsOnlyAtTheirWidth)
{
    ASSERT_TRUE(showWindow());

    ViewController *page = fullScreenPage();
    auto *column = new QVBoxLayout(page->view());
    column->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new StackScrollView;
    column->addWidget(scroll);
    QList<MeasuredRow *> rows;
    for (int index = 0; index < 4; ++index) {
        rows << new MeasuredRow;
        scroll->stackView()->addArrangedSubview(rows.last());
    }
    page->view()->resize(window.size());
    QCoreApplication::sendPostedEvents();
    page->layOutAhead();
    const int width = window.width();
    for (int index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows.at(index)->measuredAt, QSet<int>{width}) << "row " << index;
        EXPECT_EQ(rows.at(index)->geometry(),
                  QRect(0, index * MeasuredRow::height, width, MeasuredRow::height))
            << "row " << index;
    }

    root->present(page, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows.last()->isVisible(); }));
    for (const MeasuredRow *row : std::as_const(rows)) {
        EXPECT_EQ(row->placeWhenShown, row->geometry());
        EXPECT_EQ(row->measuredAt, QSet<int>{width});
    }
}
