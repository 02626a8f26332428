// The program's start, as app/main.cpp does it: the main window, which creates the about and
// help windows. It quits after the first paint of the main window or, given a tree ("eight"
// for 199 nodes on 8 levels, "chain" for the chain of 199, either with "shrunk" for the shrunk
// view), first shows that tree: "Создать", each key inserted by "Добавить", "Найти" with its
// deepest key, and one "Далее", which runs the find and shows its first step; it quits once
// the picture has been painted.

#include "BenchTrees.h"
#include "FirstPaint.h"
#include "ProgramLook.h"
#include "TForm1.h"
#include "WindowDriver.h"

#include <QApplication>

#include <cstring>
#include <memory>

namespace {

void showTree(TForm1 &form, const std::vector<int> &keys, bool shrunk)
{
    WindowDriver driver(form);
    driver.buildTree(keys);
    if (shrunk)
        driver.click("CheckBox1");
    driver.choose(WindowDriver::Find);
    driver.typeKey(BenchTrees::DeepestKey(BenchTrees::LiveTree(keys).tree.Root.get()));
    driver.click("Button3");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetUpApplication();
    std::vector<int> keys;
    if (argc > 1 && std::strcmp(argv[1], "eight") == 0)
        keys = BenchTrees::EightLevels199();
    else if (argc > 1 && std::strcmp(argv[1], "chain") == 0)
        keys = BenchTrees::Chain199();
    else if (argc > 1)
        return 2;
    const bool shrunk = argc > 2 && std::strcmp(argv[2], "shrunk") == 0;

    TForm1 Form1;

    std::unique_ptr<FirstPaint> pictureShown;
    FirstPaint started(&Form1, [&] {
        if (keys.empty()) {
            QCoreApplication::quit();
            return;
        }
        pictureShown = std::make_unique<FirstPaint>(Form1.findChild<QWidget *>("PaintBox1"),
                                                    [] { QCoreApplication::quit(); });
        showTree(Form1, keys, shrunk);
    });

    Form1.show();
    return application.exec();
}
