#pragma once

#include <QHash>
#include <QString>

#include <vector>

class Lesson;
class MenuBarNote;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

// The main window's menu bar, built from the program's table of menus (Menus.h): each menu and
// item under the table's name, its caption in the user's language and its shortcut, the
// operations' items in «Действие». It shows what the lesson allows and has chosen; the window
// connects the items to its handlers.
class MainMenu
{
public:
    explicit MainMenu(QMainWindow *window);

    // The menu or item of this name in the table; throws std::logic_error for another name.
    QMenu *Menu(const char *name) const;
    QAction *Item(const char *name) const;

    // The items' states as the lesson has them: the operations chosen and allowed, the
    // replacement for Delete, undo and redo, the handout, practice.
    void Mirror(const Lesson &lesson);

    QMenuBar *MainMenu1;
    std::vector<QAction *> OperationItems; // by the operation's place in Operations()
    MenuBarNote *Note;                     // confirms a link copied or a file saved

private:
    void addOperations(QMenu *N21);

    QHash<QString, QMenu *> menus;
    QHash<QString, QAction *> items;
};
