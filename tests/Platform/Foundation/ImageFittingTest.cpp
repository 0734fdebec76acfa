/*
 * Checks ImageFitting, which cuts a bitmap to a target canvas's aspect ratio and scales it, and
 * which bounds a picture's long side. A parameterized suite tests cropRect on its own.
 * croppedAndResized is tested with painted bands that must be cut away rather than squeezed.
 * scaledDownToLongSide is tested with sizes on both sides of the bound.
 */
#include "Platform/Foundation/ImageFitting.h"

#include "PrintTo.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct FittingCase
{
    QSize bitmap;
    QSizeF target;
    QRect cut;
};

// Lets gtest name a failing parameter by its two sizes; the expected cut is not printed.
void PrintTo(const FittingCase &c, std::ostream *os)
{
    *os << c.bitmap.width() << "×" << c.bitmap.height() << " to " << c.target.width() << "×"
        << c.target.height();
}

class CropRectangle : public testing::TestWithParam<FittingCase>
{};

} // namespace

TEST_P(CropRectangle, CutsTheAxisThatIsTooLongAndKeepsTheOtherWhole)
{
    const FittingCase &c = GetParam();
    EXPECT_EQ(ImageFitting::cropRect(c.bitmap, c.target), c.cut);
}

// Each cut keeps one axis whole and centres the other. For 1000×3000 to 832×1216, 1000 × 1216 /
// 832 ≈ 1461.54 rows are kept, running from about 769.23 to 2230.77. Widened to whole pixels, that
// is rows 769 up to 2231, a height of 1462.
INSTANTIATE_TEST_SUITE_P(Canvases, CropRectangle,
                         testing::Values(
                             // 571.43 rows from 214.29 down, widened to whole pixels.
                             FittingCase{{1000, 1000}, {1344, 768}, QRect(0, 214, 1000, 572)},
                             FittingCase{{1000, 1000}, {768, 1344}, QRect(214, 0, 572, 1000)},
                             FittingCase{{3000, 2000}, {1024, 1024}, QRect(500, 0, 2000, 2000)},
                             FittingCase{{2000, 3000}, {1024, 1024}, QRect(0, 500, 2000, 2000)},
                             // Wider than the landscape canvas: the sides are cut, nothing is stretched.
                             FittingCase{{4032, 3024}, {1152, 896}, QRect(72, 0, 3888, 3024)},
                             // Narrower than the portrait canvas: top and bottom are cut.
                             FittingCase{{1000, 3000}, {832, 1216}, QRect(0, 769, 1000, 1462)},
                             FittingCase{{1344, 768}, {1344, 768}, QRect(0, 0, 1344, 768)}));

TEST(ImageFitting, GivesExactlyTheCanvasSizeWithoutStretching)
{
    // Green bands on both sides are wider than the canvas's aspect allows: they must be
    // cut off, not squeezed into the result.
    QImage picture(4032, 3024, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 60, 3024, Qt::green);
    painter.fillRect(4032 - 60, 0, 60, 3024, Qt::green);
    painter.end();

    const QImage fitted = ImageFitting::croppedAndResized(picture, QSizeF(1152, 896));
    ASSERT_EQ(fitted.size(), QSize(1152, 896));
    // The cut drops 72 columns on each side, more than the 60-column bands, so both edge columns
    // of the middle row must come out red. The loose limits leave room for smoothing from the
    // scaling.
    for (const int x : {0, 1151}) {
        const QColor edge = fitted.pixelColor(x, 448);
        EXPECT_GT(edge.red(), 200) << "column " << x;
        EXPECT_LT(edge.green(), 60) << "column " << x;
    }
}

TEST(ImageFitting, LeavesAPictureItCannotFitUnchanged)
{
    EXPECT_TRUE(ImageFitting::croppedAndResized(QImage(), QSizeF(100, 100)).isNull());
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // A zero-width target gives back the same picture, not an empty one.
    EXPECT_EQ(ImageFitting::croppedAndResized(picture, QSizeF(0, 100)), picture);
}

TEST(ImageFitting, ScalesDownOnlyPicturesWhoseLongSideIsOverTheBound)
{
    const struct
    {
        QSize picture;
        QSize expected;
    } cases[] = {
        {{4032, 3024}, {4000, 3000}}, // a 12-megapixel photo, landscape
        {{3024, 4032}, {3000, 4000}}, // and portrait
        {{8064, 6048}, {4000, 3000}}, // 48 megapixels
        {{4000, 1000}, {4000, 1000}}, // exactly at the bound: unchanged
        {{1200, 900}, {1200, 900}},
    };
    // A long side of 4032 against a bound of 4000 scales by 4000/4032, which takes 3024 to 3000;
    // 8064 halves to 4000.
    for (const auto &[size, expected] : cases) {
        QImage picture(size, QImage::Format_Grayscale8);
        picture.fill(0);
        const QImage scaled = ImageFitting::scaledDownToLongSide(picture, 4000);
        EXPECT_EQ(scaled.size(), expected) << size.width() << "×" << size.height();
        if (size == expected) {
            // constBits does not detach, so comparing the two pointers cannot itself make either
            // image copy its data.
            EXPECT_EQ(scaled.constBits(), picture.constBits()) << "a picture within the bound is not copied";
        }
    }
    EXPECT_TRUE(ImageFitting::scaledDownToLongSide(QImage(), 4000).isNull());
}
