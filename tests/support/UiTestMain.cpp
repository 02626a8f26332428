#include "ProgramLook.h"

#include <QApplication>

#include <gtest/gtest.h>

// The main of every test of the program's windows: one application for all tests, with the
// program's font and style, as the program sets them at start.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
