#pragma once

#include <QString>
#include <QStringList>

class TForm1;

// The command line as the program starts: `kronolis [file]`, the tree file named by its path or
// by a file:// URL, as file managers pass it. Returns the file's path, empty when none is
// named. `--help` and `--version` print to standard output and end the program; a command line
// it cannot follow (an unknown option, a second file) ends it with a message on standard error.
QString TreeFileFromCommandLine(const QStringList &arguments);

// The program's start once its windows exist: the main window shown and, when a tree file is
// named, that file loaded as «Загрузить» loads it, once the window is up, so that an error box
// stands over it.
void StartProgram(TForm1 &mainWindow, const QString &treeFile);
