#pragma once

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
    name.replace(u'/', u'_');
    const QString path = dir + u'/' + name + suffix + QStringLiteral(".png");
    image.save(path);
    ADD_FAILURE() << "picture kept in " << path.toStdString();
}

// The picture equals the one a new picture gets from drawing the same step from scratch.
inline ::testing::AssertionResult SameAsFreshDraw(const QImage &drawn, const TNode *tree, int key1,
                                                  int key2, int hit)
{
    TreePicture fresh;
    QString unused;
    fresh.DrawTree(tree, key1, key2, std::uint8_t(hit), 0, 0, unused);
    const QImage &expected = fresh.Picture.image();
    if (drawn.size() != expected.size())
        return ::testing::AssertionFailure() << "size differs from a draw from scratch";
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        const auto *end = row + drawn.width();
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

inline ::testing::AssertionResult SameAsFreshDraw(const QImage &drawn, const TStep &step)
{
    return SameAsFreshDraw(drawn, step.Snapshot.get(), step.Key1, step.Key2, step.Hit);
}
