#include "TForm1.h"
#include "TreeFile.h"

#include <QFile>

void TForm1::Button2Click()
{
    if (!OpenDialog1.Execute(this))
        return;
    lesson.ResetForLoad();
    // The whole file is read before the live tree changes: a load that fails leaves the tree,
    // the picture and the history as they were.
    lesson.LoadKeys(ReadTreeFile(QFile::encodeName(OpenDialog1.FileName).toStdString()));
}
