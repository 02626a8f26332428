#include "Help1.h"
#include "Help2.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    // The main window first, then the about and help windows; the help window reads its
    // text as it is created.
    TForm1 Form1;
    TForm2 Form2(&Form1);
    TForm3 Form3(&Form1);
    Form1.Form2 = &Form2;
    Form1.Form3 = &Form3;

    Form1.show();
    return application.exec();
}
