/*
 * Takes a tree file's path from the dialog or the caller and gives the lesson a callback that
 * reads it.
 */
#include "TForm1.h"
#include "TreeFile.h"

#include <QFile>

void TForm1::Button2Click()
{
    OpenDialog1.InitialDir = lastFolder();
    if (!OpenDialog1.Execute(this))
        return;
    // Reached only when a file was chosen; cancelling leaves the remembered folder alone.
    rememberFolder(OpenDialog1.FileName);
    loadTreeFile(OpenDialog1.FileName);
}

void TForm1::OpenTreeFile(const QString &path)
{
    handle([this, &path] { loadTreeFile(path); });
}

void TForm1::loadTreeFile(const QString &path)
{
    lesson.LoadTreeFile([&] { return ReadTreeFile(QFile::encodeName(path).toStdString()); });
}
