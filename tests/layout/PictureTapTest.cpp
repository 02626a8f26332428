#include "PictureTap.h"

#include <gtest/gtest.h>

namespace {

// A press lands on the same place of the picture, with the same slack on the screen, at every
// scale the view shows the picture: natural, shrunk to half, zoomed to twice.
TEST(PictureTap, KeepsItsPlaceAndItsSlackOnTheScreenAtEveryScale)
{
    const Size picture{800, 400};
    struct Row
    {
        double scale; // shown pixels per picture pixel
        Pointer pointer;
        int slack; // in picture pixels
    };
    for (const Row row :
         {Row{1, Pointer::Mouse, 4}, Row{1, Pointer::Finger, 10}, Row{0.5, Pointer::Mouse, 8},
          Row{0.5, Pointer::Finger, 20}, Row{2, Pointer::Mouse, 2}, Row{2, Pointer::Finger, 5}}) {
        const PictureTap tap = TapOnPicture(301 * row.scale, 150 * row.scale, 800 * row.scale,
                                            400 * row.scale, picture, row.pointer);
        EXPECT_EQ(tap.point, (Point{301, 150})) << row.scale;
        EXPECT_EQ(tap.slack, row.slack) << row.scale;
    }
}

TEST(PictureTap, AViewOfNoSizeCountsAsNatural)
{
    const PictureTap tap = TapOnPicture(10, 20, 0, 0, Size{100, 100}, Pointer::Finger);
    EXPECT_EQ(tap.point, (Point{10, 20}));
    EXPECT_EQ(tap.slack, FingerSlack);
}

} // namespace
