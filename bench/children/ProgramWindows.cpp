// The program's start, as app/main.cpp does it: the main window, then the about and help
// windows. It quits after the first paint of the main window or, given a tree ("eight" for
// 199 nodes on 8 levels, "chain" for the chain of 199), first shows that tree: "Создать",
// the keys put into the live tree, "Найти" with its deepest key, and one "Далее", which runs
// the find and shows its first step; it quits once the picture has been painted.

#include "BenchTrees.h"
#include "FirstPaint.h"
#include "Help1.h"
#include "Help2.h"
#include "PaintBox.h"
#include "RadioGroup.h"
#include "TForm1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <memory>

namespace {

constexpr int FindAction = 2;

void showTree(TForm1 &form, const std::vector<int> &keys)
{
    form.Button1->click();
    {
        StepHistory::Pause quiet(form.History);
        for (int key : keys)
            form.Tree.InsertKey(form.Tree.Root, key);
    }
    form.RadioGroup1->item(FindAction)->click();
    form.Edit1->setText(QString::number(BenchTrees::DeepestKey(form.Tree.Root.get())));
    form.Button3->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    std::vector<int> keys;
    if (argc > 1 && std::strcmp(argv[1], "eight") == 0)
        keys = BenchTrees::EightLevels199();
    else if (argc > 1 && std::strcmp(argv[1], "chain") == 0)
        keys = BenchTrees::Chain199();
    else if (argc > 1)
        return 2;

    TForm1 Form1;
    TForm2 Form2(&Form1);
    TForm3 Form3(&Form1);
    Form1.Form2 = &Form2;
    Form1.Form3 = &Form3;

    std::unique_ptr<FirstPaint> pictureShown;
    FirstPaint started(&Form1, [&] {
        if (keys.empty()) {
            QCoreApplication::quit();
            return;
        }
        pictureShown =
            std::make_unique<FirstPaint>(Form1.PaintBox1, [] { QCoreApplication::quit(); });
        showTree(Form1, keys);
    });

    Form1.show();
    return application.exec();
}
