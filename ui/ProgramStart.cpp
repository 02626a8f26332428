#include "ProgramStart.h"

#include "TForm1.h"

#include <QTimer>

void StartProgram(TForm1 &mainWindow, const QStringList &arguments)
{
    mainWindow.show();
    if (arguments.size() < 2)
        return;
    const QString file = arguments.at(1);
    QTimer::singleShot(0, &mainWindow, [&mainWindow, file] { mainWindow.OpenTreeFile(file); });
}
