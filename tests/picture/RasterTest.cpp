#include "Raster.h"

#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor White(255, 255, 255), Black(0, 0, 0), Red(255, 0, 0), Blue(0, 0, 255);

TEST(Raster, StartsWhite)
{
    Raster r(822, 449);
    EXPECT_EQ(r.Width(), 822);
    EXPECT_EQ(r.Height(), 449);
    EXPECT_TRUE(HasColour(r.image(), 0, 0, White));
    EXPECT_TRUE(HasColour(r.image(), 821, 448, White));
}

TEST(Raster, RectangleFillsUpToButNotIncludingTheSecondCorner)
{
    Raster r(40, 40);
    r.BrushColor = Red;
    r.PenColor = Black;
    r.Rectangle(10, 10, 20, 15);
    const QImage &img = r.image();
    EXPECT_TRUE(HasColour(img, 10, 10, Black));
    EXPECT_TRUE(HasColour(img, 19, 14, Black));
    EXPECT_TRUE(HasColour(img, 15, 12, Red));
    EXPECT_TRUE(HasColour(img, 20, 12, White));
    EXPECT_TRUE(HasColour(img, 15, 15, White));
    EXPECT_TRUE(HasColour(img, 9, 12, White));
    KeepPictureOnFailure(img);
}

TEST(Raster, EllipseIsInscribedInItsBoxWithExactColours)
{
    Raster r(40, 40);
    r.BrushColor = Red;
    r.PenColor = Black;
    r.Ellipse(5, 5, 35, 35); // centre (20, 20), radius 15
    const QImage &img = r.image();
    EXPECT_TRUE(HasColour(img, 20, 20, Red));
    EXPECT_TRUE(HasColour(img, 5, 20, Black));
    EXPECT_TRUE(HasColour(img, 20, 5, Black));
    EXPECT_TRUE(HasColour(img, 4, 20, White));
    EXPECT_TRUE(HasColour(img, 35, 20, White));
    EXPECT_TRUE(HasColour(img, 6, 6, White)); // a corner of the box lies outside the circle
    KeepPictureOnFailure(img);
}

TEST(Raster, ResizingKeepsPixelsAndFillsTheAddedAreaWithTheFillColour)
{
    Raster r(20, 10);
    r.BrushColor = Red;
    r.PenColor = Red;
    r.Rectangle(0, 0, 5, 5);
    r.BrushColor = Blue;
    r.SetWidth(30);
    r.SetHeight(12);
    const QImage &img = r.image();
    EXPECT_EQ(img.size(), QSize(30, 12));
    EXPECT_TRUE(HasColour(img, 2, 2, Red));
    EXPECT_TRUE(HasColour(img, 10, 5, White));
    EXPECT_TRUE(HasColour(img, 25, 5, Blue));
    EXPECT_TRUE(HasColour(img, 10, 11, Blue));

    r.SetWidth(3);
    EXPECT_EQ(r.image().size(), QSize(3, 12));
    EXPECT_TRUE(HasColour(r.image(), 2, 2, Red));
}

TEST(Raster, GrowingBackFillsTheAddedAreaWithTheFillColourNotWhatWasThereBefore)
{
    Raster r(40, 30);
    r.BrushColor = Red;
    r.PenColor = Red;
    r.Rectangle(0, 0, 40, 30);
    r.SetWidth(30); // the picture shrinks and keeps its memory
    r.SetHeight(20);
    r.BrushColor = Blue;
    r.SetWidth(40);
    r.SetHeight(30);
    EXPECT_TRUE(HasColour(r.image(), 29, 19, Red));
    EXPECT_TRUE(HasColour(r.image(), 35, 5, Blue));
    EXPECT_TRUE(HasColour(r.image(), 5, 25, Blue));
    EXPECT_TRUE(HasColour(r.image(), 39, 29, Blue));
    KeepPictureOnFailure(r.image());
}

TEST(Raster, GrowingBackAfterShrinkingAwayADrawingShowsNoTraceOfIt)
{
    for (const QColor &fill : {White, Red}) {
        Raster r(40, 30);
        r.BrushColor = Red;
        r.PenColor = Red;
        r.Rectangle(25, 0, 40, 30); // a red band at the right
        r.BrushColor = White;
        r.SetWidth(20); // the band falls outside the picture
        r.BrushColor = fill;
        r.SetWidth(40);
        EXPECT_TRUE(HasColour(r.image(), 30, 5, fill));
        EXPECT_TRUE(HasColour(r.image(), 10, 5, White));
    }
}

TEST(Raster, KnowsWhileItIsAllOneColour)
{
    auto filled = [](int width, int height, QColor colour) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    Raster r(20, 10);
    EXPECT_EQ(r.UniformColour(), White);
    r.BrushColor = Blue;
    r.PenColor = Blue;
    r.Rectangle(0, 0, 20, 10);
    EXPECT_EQ(r.UniformColour(), Blue);
    r.SetWidth(30); // the added area is blue as well
    EXPECT_EQ(r.UniformColour(), Blue);
    EXPECT_EQ(r.image(), filled(30, 10, Blue));

    r.BrushColor = Red;
    r.SetHeight(12);
    EXPECT_EQ(r.UniformColour(), std::nullopt);
    EXPECT_TRUE(HasColour(r.image(), 5, 5, Blue));
    EXPECT_TRUE(HasColour(r.image(), 5, 11, Red));

    r.BrushColor = White;
    r.PenColor = White;
    r.Rectangle(0, 0, 30, 12);
    EXPECT_EQ(r.UniformColour(), White);
    EXPECT_EQ(r.image(), filled(30, 12, White));
    r.PenColor = Black;
    r.MoveTo(0, 0);
    r.LineTo(5, 5);
    EXPECT_EQ(r.UniformColour(), std::nullopt);
}

TEST(Raster, ACopyOfThePictureOutlivesResizingAndDrawing)
{
    auto r = std::make_unique<Raster>(20, 10);
    r->BrushColor = Red;
    r->PenColor = Red;
    r->Rectangle(0, 0, 5, 5);
    const QImage copy = r->image();
    r->BrushColor = Blue;
    r->Rectangle(0, 0, 20, 10); // drawn on after the copy was taken
    r->SetSize(400, 300);       // new memory for the larger picture
    r->SetSize(10, 5);          // and back to less than before
    r.reset();
    EXPECT_EQ(copy.size(), QSize(20, 10));
    EXPECT_TRUE(HasColour(copy, 2, 2, Red));
    EXPECT_TRUE(HasColour(copy, 10, 5, White));
}

TEST(Raster, TextStandsOnAnOpaqueBoxOfTheFillColour)
{
    Raster r(60, 30);
    r.BrushColor = Red;
    r.FontColor = Black;
    r.TextOut(10, 10, QStringLiteral("-99"));
    const QImage &img = r.image();
    EXPECT_TRUE(HasColour(img, 10, 10, Red)); // the box's corner, left of the minus sign
    int dark = 0;
    for (int x = 10; x < 30; ++x)
        for (int y = 10; y < 22; ++y)
            dark += img.pixelColor(x, y).lightness() < 80;
    EXPECT_GT(dark, 10) << "the text itself is drawn";
    EXPECT_TRUE(HasColour(img, 9, 10, White));
    KeepPictureOnFailure(img);
}

TEST(Raster, WhiteningAfterDrawingLeavesNoTrace)
{
    Raster r(100, 80);
    r.BrushColor = Red;
    r.PenColor = Black;
    r.Ellipse(10, 10, 40, 40);
    r.MoveTo(0, 79);
    r.LineTo(99, 0);
    r.TextOut(50, 50, QStringLiteral("42"));
    r.BrushColor = Blue;
    r.SetHeight(120); // the added band is blue, so the whole raster must be filled again
    r.BrushColor = White;
    r.PenColor = White;
    r.Rectangle(0, 0, r.Width(), r.Height());

    QImage white(100, 120, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(r.image(), white);
    KeepPictureOnFailure(r.image());
}

} // namespace
