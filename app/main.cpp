#include "ProgramLook.h"
#include "ProgramStart.h"
#include "TForm1.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // The command line is read before any window system is touched, so that --help and
    // --version answer where there is no display.
    QString treeFile;
    {
        QCoreApplication commandLine(argc, argv);
        SetUpProgram();
        treeFile = TreeFileFromCommandLine(QCoreApplication::arguments());
    }
    QApplication application(argc, argv);
    SetUpApplication();

    // The main window creates the about and help windows after itself.
    TForm1 Form1;
    StartProgram(Form1, treeFile);
    return application.exec();
}
