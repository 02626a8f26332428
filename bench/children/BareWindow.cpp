// The start-up floor: a bare Qt window of the main window's size that quits after its first
// paint.

#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(851, 651);
    FirstPaint quit(&window, [] { QCoreApplication::quit(); });
    window.show();
    return application.exec();
}
