#include "Scenes/GenerationResult/InfoRows/ArtPresentationView.h"

#include "InfoRowTest.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Window/Window.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class ClosingOwner : public ArtPresentationViewDelegate
{
public:
    void artPresentationViewDidTapClose(ArtPresentationView &view) override { closed.append(&view); }

    QList<ArtPresentationView *> closed;
};

class ObjectOwner : public QObject, public ArtPresentationViewDelegate
{
public:
    void artPresentationViewDidTapClose(ArtPresentationView &) override
    {
        ADD_FAILURE() << "told after it was gone";
    }
};

class ArtPresentationViewTest : public InfoRowTest
{};

// The view over a whole window of the device, as an owner would show it.
ArtPresentationView *fillWindow(Window &window, Qt::LayoutDirection direction)
{
    auto *view = new ArtPresentationView(&window);
    view->setLayoutDirection(direction);
    view->setGeometry(window.rect());
    window.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return view;
}

} // namespace

// The picture fills the view; Close keeps clear of the notch and the rounded corner,
// at the trailing side in either direction.
TEST_F(ArtPresentationViewTest, PictureFillsTheViewAndCloseSitsInTheSafeAreaCorner)
{
    for (const DeviceProfile &profile : {DeviceProfile::phone(), DeviceProfile::tablet()}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message()
                         << profile.size.height() << (direction == Qt::RightToLeft ? " rtl" : " ltr"));
            Window window(profile);
            ArtPresentationView *view = fillWindow(window, direction);
            EXPECT_EQ(view->imageView()->geometry(), view->rect());
            const QRect close = view->closeButton()->geometry();
            const QMargins safe = profile.safeArea;
            EXPECT_FALSE(close.isEmpty());
            EXPECT_EQ(close.top(), safe.top() + ArtPresentationView::closeButtonInset);
            if (direction == Qt::LeftToRight) {
                EXPECT_EQ(close.right() + 1,
                          view->width() - safe.right() - ArtPresentationView::closeButtonInset);
            } else {
                EXPECT_EQ(close.left(), safe.left() + ArtPresentationView::closeButtonInset);
            }
            EXPECT_EQ(view->closeButton()->title(), u"Close"_s);
        }
    }
}

// A tap on Close tells the owner with the view; without an owner, or once it is gone,
// the tap does nothing.
TEST_F(ArtPresentationViewTest, CloseTellsTheDelegateWhileThereIsOne)
{
    Window window(DeviceProfile::phone());
    ArtPresentationView *view = fillWindow(window, Qt::LeftToRight);
    QTest::mouseClick(view->closeButton(), Qt::LeftButton);

    ClosingOwner owner;
    view->setDelegate(&owner);
    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    EXPECT_EQ(owner.closed, QList<ArtPresentationView *>{view});

    // An owner that is a QObject counts as gone once destroyed.
    auto *gone = new ObjectOwner;
    view->setDelegate(gone);
    delete gone;
    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    EXPECT_EQ(owner.closed.size(), 1);
}
