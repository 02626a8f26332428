#include "TForm1.h"
#include "TreeFile.h"

#include <QFile>

void TForm1::Button2Click()
{
    OpenDialog1.InitialDir = lastFolder();
    if (!OpenDialog1.Execute(this))
        return;
    rememberFolder(OpenDialog1.FileName);
    loadTreeFile(OpenDialog1.FileName);
}

void TForm1::OpenTreeFile(const QString &path)
{
    handle([this, &path] { loadTreeFile(path); });
}

void TForm1::loadTreeFile(const QString &path)
{
    lesson.ResetForLoad();
    // The whole file is read before the live tree changes: a load that fails leaves the tree,
    // the picture and the history as they were.
    lesson.LoadKeys(ReadTreeFile(QFile::encodeName(path).toStdString()));
}
