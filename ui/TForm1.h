#pragma once

#include "FileActions.h"
#include "Lesson.h"
#include "LessonTools.h"
#include "MainMenu.h"
#include "PictureMotion.h"
#include "PictureView.h"
#include "PracticeInput.h"
#include "StepPanel.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>

class ExplanationWindow;
class PresentationWindow;
class QScreen;
class TForm2;
class TForm3;

// The main window: building a tree, choosing an action, and stepping through its run. It is
// made of parts, each with its own job: the menu bar, the controls that step (the step
// controller), the picture with practice's input on it, the tree files and pictures, the
// tools to set up and hand out a lesson, and the presentation view. The window runs every handler
// of the user's doing, then shows the lesson's state in each part; it keeps the explanations window
// and the view and help menus. It creates the about and help windows after itself.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    static constexpr int ClientWidth = 851;
    static constexpr int ClientHeight = 651;

    // Loads the tree file as «Загрузить» does once the file is chosen: the file given at
    // start. An error shows in the error box.
    void OpenTreeFile(const QString &path);

protected:
    // Shown, the window moves onto its screen as far as it must, and the explanations window
    // opens again when the user left it open.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The settings kept from the last run: the view's switches and the replacement for Delete.
    void restoreSettings();
    void orderTabs();
    // Which handler each control and menu item calls.
    void connectHandlers();

    void FormCreate();
    void N6Click();
    void N3Click();
    void N4Click();
    void N8Click();
    void N9Click();
    void N20Click();
    void N23Click(); // «Тренировка»
    void N24Click(); // «Задания…»
    void N28Click(); // «Показ на весь экран»
    void NSmoothTransitionsClick();

    // Runs a handler of the user's doing: an error it raises ends it and shows in the error
    // box, after the controls show where the handler left the lesson.
    void handle(const std::function<void()> &handler);
    // Shows the lesson's state in the controls; a new picture shows at once, or glides in from
    // the one before while «Плавные переходы» is on.
    void mirror();
    // A frame of the picture's way to the step drawn, in every view of it.
    void showFrame();
    void openExplanations();
    // Practice asks its questions in the explanations window: it opens when closed.
    void showQuestions();
    // Where the explanations window goes when first made: see ExplanationsPlace.
    void placeExplanations();
    // The screen under the frame's middle, else the window's own.
    QScreen *screenOf(const QRect &frame) const;

    Lesson lesson;
    PictureMotion Motion;
    MainMenu Menu;
    StepPanel Panel;
    PictureView View;
    PracticeInput Practice;
    FileActions Files;
    LessonTools Tools;

    // The about and help windows, shown modally from the menu.
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    // Made when first opened.
    ExplanationWindow *Explanations = nullptr;
    PresentationWindow *Presentation = nullptr;

    std::uint64_t drawsShown = 0; // the lesson's draws when the picture was last shown
};
