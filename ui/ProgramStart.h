#pragma once

#include <QStringList>

class TForm1;

// The program's start once its windows exist: the main window shown and, when the command
// line names a tree file (as a file manager does for a double-clicked .btf), that file loaded
// as «Загрузить» loads it, once the window is up, so that an error box stands over it.
void StartProgram(TForm1 &mainWindow, const QStringList &arguments);
