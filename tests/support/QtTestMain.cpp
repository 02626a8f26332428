#include <QApplication>

#include <gtest/gtest.h>

// The main of every test that needs Qt's widgets or fonts: one application for all tests.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
