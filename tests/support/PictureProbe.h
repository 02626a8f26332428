/*
 * Checks drawn pictures against expected colours, against another image and against a picture
 * drawn anew, and saves the image of a failed test. The comparisons return an AssertionResult, so
 * a test that wraps them in EXPECT_TRUE reports the first pixel that differs. Both forms of
 * SameAsFreshDraw end in one comparison, which lays out the tree again and paints it at the size
 * of the image under test. KeepPictureOnFailure looks at the failures of the running test so far,
 * so it has to come after the checks.
 */
#pragma once

#include "StepHistory.h"
#include "TreeLayout.h"
#include "TreePicture.h"
#include "TreeShape.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// Reading a picture's pixels in tests, and keeping the picture of a failed test to look at.

inline QColor PixelAt(const QImage &image, int x, int y)
{
    // An invalid colour equals no valid one, so in HasColour a point outside the image fails
    // whichever valid colour is expected, black included.
    return image.rect().contains(x, y) ? image.pixelColor(x, y) : QColor();
}

inline ::testing::AssertionResult HasColour(const QImage &image, int x, int y, QColor expected)
{
    const QColor actual = PixelAt(image, x, y);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << actual.name().toStdString() << ", expected "
           << expected.name().toStdString();
}

// The two images have the same size and pixels; else the first pixel that differs.
inline ::testing::AssertionResult SameImage(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "size " << actual.width() << " x " << actual.height() << ", expected "
               << expected.width() << " x " << expected.height();
    // In RGB32 each pixel is one QRgb, so the rows below can be read as arrays of them. Rebuilding
    // each value with qRgb sets the alpha byte to 255 on both sides, so only red, green and blue
    // count.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *want = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) !=
                qRgb(qRed(want[x]), qGreen(want[x]), qBlue(want[x])))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is "
                       << QColor(row[x]).name().toStdString() << ", expected "
                       << QColor(want[x]).name().toStdString();
    }
    return ::testing::AssertionSuccess();
}

// Writes the picture as <test suite>.<test>.png under the build's test-output folder when
// the running test has failed, so the failure can be looked at.
inline void KeepPictureOnFailure(const QImage &image, const QString &suffix = {})
{
    if (!::testing::Test::HasFailure())
        return;
    const char *folder = std::getenv("KRONOLIS_TEST_OUTPUT");
    const QString dir = folder ? QString::fromLocal8Bit(folder) : QDir::tempPath();
    QDir().mkpath(dir);
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name =
        QString::fromStdString(std::string(info->test_suite_name()) + "." + info->name());
    // Names of parameterized tests hold slashes, which a path would take for folders:
    // Rows/Suite.Case/3 becomes Rows_Suite.Case_3. The suffix is added afterwards and keeps its
    // characters as they are.
    name.replace(u'/', u'_');
    const QString path = dir + u'/' + name + suffix + QStringLiteral(".png");
    image.save(path);
    ADD_FAILURE() << "picture kept in " << path.toStdString();
}

// The picture, or its part at `origin`, equals the one a draw of the step from scratch gives.
inline ::testing::AssertionResult SameAsFreshDraw(const QImage &drawn, const TNode *tree, int key1,
                                                  int key2, int hit, QPoint origin = {})
{
    const QImage expected = TreePicture::PaintedArea(
        LayOutTree(tree, key1, key2, std::uint8_t(hit)), QRect(origin, drawn.size()));
    if (drawn.size() != expected.size())
        return ::testing::AssertionFailure() << "size differs from a draw from scratch";
    // The conditional gives a temporary QImage in either case, and the reference keeps it alive to
    // the end of the function, so the row pointers stay valid.
    const QImage &shown =
        drawn.format() == expected.format() ? drawn : drawn.convertToFormat(expected.format());
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *end = row + drawn.width();
        // The row of the fresh draw needs no end of its own, since the sizes were found equal
        // above. The distance from the row's start to the mismatch is the column within the drawn
        // image, not counting the origin.
        const auto *differs = std::mismatch(row, end, want).first;
        if (differs != end) {
            const auto x = differs - row;
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << QColor(row[x]).name().toStdString()
                   << " where a draw from scratch gives " << QColor(want[x]).name().toStdString()
                   << ", in " << Shape(tree);
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameAsFreshDraw(const QImage &drawn, const TStep &step,
                                                  QPoint origin = {})
{
    return SameAsFreshDraw(drawn, step.Snapshot.get(), step.Key1, step.Key2, step.Hit, origin);
}
