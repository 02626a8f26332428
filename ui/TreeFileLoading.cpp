#include "TForm1.h"
#include "TreeFile.h"

#include <QFile>

void TForm1::Button2Click()
{
    if (!OpenDialog1.Execute(this))
        return;
    resetToNewTree();
    Prepared = false;

    // The whole file is read before the live tree changes: a load that fails leaves the tree,
    // the picture and the history as they were.
    const std::vector<std::int32_t> keys =
        ReadTreeFile(QFile::encodeName(OpenDialog1.FileName).toStdString());
    Tree.ClearTree();
    {
        StepHistory::Pause quiet(History);
        for (const std::int32_t key : keys)
            Tree.InsertKey(Tree.Root, key);
    }

    DrawTree(Tree.Root.get(), NoKey, NoKey, 0, 0);
    History.StartAfresh();
    History.StepPos = 0;
    ShowPicture();
}
