#include "MainWindowFixture.h"
#include "NodeColours.h"

#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

// The main window on a screen of twice the density (the test runs with QT_SCALE_FACTOR=2):
// the picture is painted at the screen's pixels, not stretched.

namespace {

class DenseScreen : public MainWindowTest
{
protected:
    void SetUp() override
    {
        QSettings().clear();
        MainWindowTest::SetUp();
    }
};

TEST_F(DenseScreen, PictureIsPaintedAtTheScreensDensity)
{
    ASSERT_EQ(form->devicePixelRatioF(), 2.0);
    buildTree({50, 30, 70, 20, 40, 60, 80});
    choose(Find);
    typeKey(QStringLiteral("30"));
    next(); // 50 visited
    const QImage shownImage = shown();
    ASSERT_EQ(shownImage.size(), QSize(1650, 898)) << "the picture's 825 x 449 at twice the pixels";

    const struct
    {
        QPoint centre;
        QColor fill;
    } nodes[] = {{{412, 30}, Red}, {{206, 100}, Silver}, {{721, 170}, Silver}};
    for (const auto &node : nodes) {
        SCOPED_TRACE(testing::Message() << node.centre.x() << ", " << node.centre.y());
        const QPoint c = node.centre * 2;
        EXPECT_TRUE(HasColour(shownImage, c.x() + 22, c.y(), node.fill));
        // The outline: one pixel of black at the radius, 30 pixels of the screen.
        int black = 0, first = -1;
        for (int dx = 22; dx < 40; ++dx)
            if (shownImage.pixelColor(c.x() + dx, c.y()) == Black) {
                ++black;
                if (first < 0)
                    first = dx;
            }
        EXPECT_EQ(black, 1);
        EXPECT_NEAR(first, 30, 1);
    }
}

// The shrunk view, at the screen's density too: a five-level tree's nodes are seen in their
// colours at their shrunk centres.
TEST_F(DenseScreen, ShrunkViewToo)
{
    buildTree({50, 30, 70, 20, 40, 60, 80, 10, 5});
    click(shrinkBox());
    EXPECT_EQ(shownSize(), QSize(825, 386)); // 449 x 825 / 960
    const QImage shownImage = shown();
    EXPECT_EQ(shownImage.size(), QSize(1650, 772));
    // The root at (480, 30) of 960 x 449: in the view at 412.5, 25.8; a fill pixel right of it.
    const QPoint root(int(480 * 825.0 / 960 * 2) + 18, int(30 * 825.0 / 960 * 2));
    EXPECT_TRUE(HasColour(shownImage, root.x(), root.y(), Silver));
}

// On a dense screen, the picture also saves at the screen's density.
TEST_F(DenseScreen, PictureSavesAtNaturalSizeOrTheScreensDensity)
{
    QTemporaryDir folder;
    buildTree({50, 30});
    nextSaveFile = folder.filePath(QStringLiteral("dense.png"));
    nextSaveFilter = 1;
    menuItem("N11")->trigger();
    EXPECT_EQ(saveFilters, (QStringList{QStringLiteral("Рисунок PNG (*.png)"),
                                        QStringLiteral("Рисунок PNG в плотности экрана (*.png)"),
                                        QStringLiteral("Рисунок SVG (*.svg)")}));
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("dense.png"))).size(), QSize(1650, 898));
    nextSaveFile = folder.filePath(QStringLiteral("natural.png"));
    nextSaveFilter = 0;
    menuItem("N11")->trigger();
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("natural.png"))).size(), QSize(825, 449));
}

} // namespace
