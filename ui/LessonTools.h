#pragma once

#include "HandoutPages.h"
#include "LessonLink.h"
#include "OpenDialog.h"
#include "RandomTreeDialog.h"

#include <QString>

class FileActions;
class Lesson;
class MainMenu;
class QByteArray;
class QCheckBox;
class QWidget;

// The main window's ways to set up a lesson in seconds and hand it out: a tree from a list or
// at random, taking changes back, a link to the lesson, the lesson saved as a web page, a
// handout of the run and a series of tasks as a course's package.
class LessonTools
{
public:
    // The link's view is the window's: the picture shrunk (CheckBox1), the explanations open.
    LessonTools(QWidget *mainWindow, Lesson &theLesson, FileActions &fileActions,
                MainMenu &mainMenu, const QCheckBox *shrinkBox);

    void N12Click(); // «Создать из списка…»
    void N13Click(); // «Случайное дерево…»
    void N14Click(); // «Ссылка на урок»: from the run's first step
    void N26Click(); // «Ссылка на этот шаг»
    void N27Click(); // «Адрес страницы для ссылок…»
    void N15Click(); // «Сохранить урок как страницу…»
    void N16Click(); // «Раздаточный материал…»
    void N18Click(); // «Отменить»
    void N19Click(); // «Повторить»
    void N25Click(); // «Сохранить задания для курса…»

    // Looks for the web page again: it may have been installed or built since.
    void FindLessonPage();
    // «Ссылка на урок» and «Сохранить урок как страницу…» need the web page: without it they
    // are disabled, and their tooltips say why.
    void ShowLessonPageItems();

private:
    // The lesson's link as the web page's address fragment, with the window's view and
    // language; empty before the lesson has a tree.
    QString lessonFragment(LinkStart start) const;
    // Copies the link on the address where the page is published; until that is set, says how
    // and offers to save the page for publishing or to set it.
    void copyLessonLink(LinkStart start);
    void offerPublishing();
    // The web page's text, which a saved lesson or a course's package holds; throws when it
    // cannot be read.
    QByteArray lessonPageText() const;

    QWidget *window;
    Lesson &lesson;
    FileActions &files;
    MainMenu &menu;
    const QCheckBox *CheckBox1;
    SaveDialog SaveDialog3;      // the lesson as a page
    SaveDialog SaveDialog4;      // the handout
    SaveDialog SaveDialog5;      // a series as a course's package
    SaveDialog SaveDialog6;      // the web page, for publishing
    QString lessonPagePath;      // the web page, null when there is none (LessonPage)
    QString keyListText;         // as typed last in «Создать из списка…»
    RandomTreeChoice randomTree; // as chosen last in «Случайное дерево…»
    HandoutChoice handoutChoice; // as chosen last in «Раздаточный материал…»
};
