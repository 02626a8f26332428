#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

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
