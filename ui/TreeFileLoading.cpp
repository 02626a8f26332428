#include "TForm1.h"
#include "TreeFile.h"

#include <QFile>

void TForm1::Button2Click()
{
    if (!OpenDialog1.Execute(this))
        return;
    resetToNewTree();
    Prepared = false;

    LoadTreeFile(QFile::encodeName(OpenDialog1.FileName).toStdString(), Tree, History);

    DrawTree(Tree.Root.get(), NoKey, NoKey, 0, 0);
    History.StartAfresh();
    History.StepPos = 0;
    ShowPicture();
}
