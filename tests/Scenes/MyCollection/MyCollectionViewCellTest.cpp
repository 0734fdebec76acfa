#include "Scenes/MyCollection/MyCollectionViewCell.h"

#include "Common/Extension/AppColors.h"
#include "Platform/UI/Controls/ImageView.h"
#include "PrintTo.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The cell drawn over a red backdrop, as the grid would draw it over the screen.
QImage shownOverRed(MyCollectionViewCell &cell)
{
    QImage shown(cell.size(), QImage::Format_RGB32);
    shown.fill(Qt::red);
    cell.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    return shown;
}

} // namespace

// The picture's square has no background of its own: until its picture is read, or when
// it has none, what lies behind shows through. A picture fills it with rounded corners.
TEST(CollectionCell, ThePictureSquareHasNoBackgroundAndRoundsItsPicture)
{
    AppColors::registerNamedColors();
    QImage blue(64, 48, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const struct
    {
        const char *name;
        QImage picture;
        QColor middle;
    } cases[] = {
        {"no picture yet", QImage(), Qt::red},
        {"a picture", blue, Qt::blue},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MyCollectionViewCell cell;
        cell.resize(159, 185);
        cell.configure(QStringLiteral("A fox in the snow"), c.picture);
        cell.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect square = cell.videoCoverImageView()->geometry();
        ASSERT_EQ(square, QRect(0, 0, 159, 159));

        const QImage shown = shownOverRed(cell);
        // Away from the more button in the top trailing corner.
        for (const QPoint point : {square.center(), QPoint(4, 80), QPoint(80, 154)}) {
            EXPECT_EQ(shown.pixelColor(point), c.middle) << point.x() << "," << point.y();
        }
        // Each rounded corner leaves its very corner to what lies behind.
        for (const QPoint corner : {square.bottomLeft(), square.bottomRight()}) {
            EXPECT_EQ(shown.pixelColor(corner), QColor(Qt::red)) << corner.x() << "," << corner.y();
        }
    }
}
