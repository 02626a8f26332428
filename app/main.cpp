#include "ProgramLook.h"
#include "ProgramStart.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetUpApplication();
    const QString treeFile = TreeFileFromCommandLine(QApplication::arguments());

    // The main window creates the about and help windows after itself.
    TForm1 Form1;
    StartProgram(Form1, treeFile);
    return application.exec();
}
