#pragma once

#include <QString>
#include <QStringList>

// The web page (kronolis.html), which the window can save with a lesson in it and link to. It
// is looked for in the program's data folder, share/kronolis beside the folder of the program
// (where `make package` and `cmake --install` put it), then in the program's own folder (where
// the build puts a copy of a page built with `make web`).
namespace LessonPage {

inline constexpr const char *FileName = "kronolis.html";

// The page's full path, or a null string when there is none.
QString Path();

// The folders looked in, in order; tests set their own. Returns the folders it replaces.
QStringList SetFolders(const QStringList &folders);

} // namespace LessonPage
