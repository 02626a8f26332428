#include "PictureMotion.h"
#include "ProgramLook.h"

#include <QApplication>

#include <gtest/gtest.h>

// The main of every test of the program's windows: one application for all tests, with the
// program's font and style, as the program sets them at start. Each picture shows at once, as
// the tests read it: the tests of the picture's motion let it glide.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication();
    PictureMotion::HoldStill(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
