#include "ProgramLook.h"
#include "ProgramStart.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetUpApplication();

    // The main window creates the about and help windows after itself.
    TForm1 Form1;
    StartProgram(Form1, QApplication::arguments());
    return application.exec();
}
