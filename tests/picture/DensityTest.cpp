#include "NodeColours.h"
#include "PictureProbe.h"
#include "Raster.h"
#include "TreePicture.h"
#include "TreeShape.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// The picture painted with more pixels than units, as on a dense screen: the same geometry in
// the picture's units, lines and outlines one pixel of the screen wide, keys at its density.

namespace {

const std::vector<int> FullThree = {50, 30, 70, 20, 40, 60, 80};

QRect wholeOf(const TreeLayout &layout)
{
    return QRect(0, 0, layout.size.width, layout.size.height);
}

bool dark(QColor c)
{
    return c.lightness() < 96;
}

class Density : public testing::TestWithParam<qreal>
{};

// At ratio 1 nothing differs from the picture as it always was.
TEST(DensityOne, IsThePictureAsItWas)
{
    const LiveTree live(FullThree);
    const TreeLayout layout = LayOutTree(live.tree.Root.get(), 30, 30, 0);
    const QImage image = TreePicture::PaintedArea(layout, wholeOf(layout), {}, 1);
    EXPECT_EQ(image.size(), QSize(825, 449));
    EXPECT_TRUE(SameAsFreshDraw(image, live.tree.Root.get(), 30, 30, 0));
}

// Each node's fill exact at its centre, its outline one pixel of black at the radius, its
// key's ink within the circle.
TEST_P(Density, NodesAreDrawnAtTheDensity)
{
    const qreal ratio = GetParam();
    const LiveTree live(FullThree);
    const TreeLayout layout = LayOutTree(live.tree.Root.get(), 40, 40, 1);
    const QImage image = TreePicture::PaintedArea(layout, wholeOf(layout), {}, ratio);
    ASSERT_EQ(image.size(), QSize(int(std::lround(825 * ratio)), int(std::lround(449 * ratio))));
    EXPECT_EQ(image.devicePixelRatio(), ratio);

    for (const PlacedNode &node : layout.nodes) {
        SCOPED_TRACE(testing::Message() << "node " << node.key);
        const QColor fill = node.kind == NodeKind::Target ? Green : Silver;
        const QPointF centre = QPointF(node.centre.x, node.centre.y) * ratio;
        // Right of the centre, clear of the key's text: the fill.
        EXPECT_TRUE(HasColour(image, int(centre.x() + 11 * ratio), int(centre.y()), fill));
        // Going right from the centre, clear of the key: fill up to the outline, one pixel
        // of black at the radius, then white.
        int firstBlack = -1, lastBlack = -1;
        for (int dx = int(11 * ratio); dx < int(20 * ratio); ++dx) {
            const QColor c = image.pixelColor(int(centre.x()) + dx, int(centre.y()));
            if (c == Black) {
                lastBlack = dx;
                if (firstBlack < 0)
                    firstBlack = dx;
            } else {
                EXPECT_TRUE(firstBlack < 0 ? c == fill : c == White) << "at " << dx;
            }
        }
        ASSERT_GE(firstBlack, 0) << "an outline right of the centre";
        EXPECT_NEAR(firstBlack, 15 * ratio, 1.5) << "at the radius";
        EXPECT_EQ(lastBlack, firstBlack) << "one pixel of the screen wide";
        // The key's ink lies inside the circle.
        const int radius = int(std::ceil(15 * ratio));
        int ink = 0;
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x) {
                const QColor c = image.pixelColor(int(centre.x()) + x, int(centre.y()) + y);
                if (!dark(c) || x * x + y * y >= (radius - 2) * (radius - 2))
                    continue;
                ++ink;
            }
        EXPECT_GT(ink, 10 * ratio * ratio) << "the key is drawn inside the circle";
    }
}

// A part painted on its own has the pixels the whole has there, as repaints of the screen's
// parts need.
TEST_P(Density, APartIsPaintedAsInTheWhole)
{
    const qreal ratio = GetParam();
    const LiveTree live({50, 30, 70, 20, 40, 60, 80, 10, 5, 1, 45, 42});
    const TreeLayout layout = LayOutTree(live.tree.Root.get(), 42, 50, 0);
    const QImage whole = TreePicture::PaintedArea(layout, wholeOf(layout), {}, ratio);
    std::mt19937 random(9);
    std::uniform_int_distribution<int> x(0, layout.size.width - 2), y(0, layout.size.height - 2);
    for (int round = 0; round < 60; ++round) {
        const QRect asked = QRect(QPoint(x(random), y(random)), QPoint(x(random), y(random)))
                                .normalized()
                                .intersected(wholeOf(layout));
        const QRect area = Raster::Aligned(asked, ratio);
        ASSERT_TRUE(area.contains(asked));
        const QImage part = TreePicture::PaintedArea(layout, area, {}, ratio);
        const QPoint corner = (QPointF(area.topLeft()) * ratio).toPoint();
        for (int py = 0; py < part.height(); ++py)
            for (int px = 0; px < part.width(); ++px) {
                const QPoint p = corner + QPoint(px, py);
                if (!whole.rect().contains(p))
                    continue;
                ASSERT_EQ(part.pixel(px, py), whole.pixel(p))
                    << "pixel (" << p.x() << ", " << p.y() << ") of part " << round;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, Density, testing::Values(1.5, 2.0, 3.0),
                         [](const testing::TestParamInfo<qreal> &row) {
                             return "Ratio" + std::to_string(int(row.param * 10));
                         });

TEST(Aligned, GrowsToWholePixelsOfTheRatio)
{
    EXPECT_EQ(Raster::Aligned(QRect(3, 5, 10, 10), 1), QRect(3, 5, 10, 10));
    EXPECT_EQ(Raster::Aligned(QRect(3, 5, 10, 10), 2), QRect(3, 5, 10, 10));
    EXPECT_EQ(Raster::Aligned(QRect(3, 5, 10, 10), 1.5), QRect(2, 4, 12, 12));
    EXPECT_EQ(Raster::Aligned(QRect(3, 5, 10, 10), 1.25), QRect(0, 4, 16, 12));
    EXPECT_EQ(Raster::Aligned(QRect(-3, -1, 2, 2), 1.5), QRect(-4, -2, 4, 4));
}

} // namespace
