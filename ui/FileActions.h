#pragma once

#include "OpenDialog.h"

#include <QString>

class Lesson;
class MenuBarNote;
class PictureView;
class QByteArray;
class QWidget;

// The main window's tree files and pictures: «Загрузить» and the file given at start, «Сохранить
// дерево…», «Сохранить рисунок…»; and for every file the window saves, the folder the dialogs
// open in, the lesson's name for a file, and saving a file whole with a note that names it.
class FileActions
{
public:
    FileActions(QWidget *mainWindow, Lesson &theLesson, const PictureView &pictureView,
                MenuBarNote *menuBarNote);

    void Button2Click(); // «Загрузить», also N5
    void N10Click();     // «Сохранить дерево…»
    void N11Click();     // «Сохранить рисунок…»
    // Loads the tree file as «Загрузить» does once the file is chosen.
    void LoadTreeFile(const QString &path);

    // The folder the file dialogs open in: the one last used while it exists, at first the
    // examples' folder.
    QString LastFolder() const;
    void RememberFolder(const QString &file);
    // The lesson's name for a file (LessonFileName) with the extension, in the last folder;
    // without one when the save dialog's filter is to give it.
    QString SuggestedFile(const QString &extension) const;
    // Saves the file whole (SaveWholeFile) and confirms it, naming it.
    void SaveFile(const QString &path, const QByteArray &bytes);

    OpenDialog OpenDialog1;
    SaveDialog SaveDialog1; // the tree
    SaveDialog SaveDialog2; // the picture

private:
    QWidget *window;
    Lesson &lesson;
    const PictureView &view;
    MenuBarNote *note;
};
