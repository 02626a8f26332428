#pragma once

#include "HandoutPages.h"
#include "Lesson.h"
#include "LessonLink.h"
#include "OpenDialog.h"
#include "RandomTreeDialog.h"
#include "TreePicture.h"
#include "TypedKey.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <vector>

class ExplanationWindow;
class KeyField;
class MenuBarNote;
class PaintBox;
class QAction;
class QActionGroup;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScreen;
class QScrollArea;
class QSlider;
class QTimer;
class RadioGroup;
class TForm2;
class TForm3;

// The main window: building a tree, choosing an action, and stepping through its run. The
// handlers forward what the user does to the lesson, then show the lesson's state in the
// controls and the picture. It creates the about and help windows after itself.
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

private:
    void createControls();
    void createMenu();
    void createActionMenu();
    void connectHandlers();

    void FormCreate();
    void Button3Click();
    void Button7Click();
    void Button4Click();
    void Button1Click();
    void RadioGroup1Click(int index);
    void CheckBox1Click();
    void Button5Click();
    void Button2Click();
    void N6Click();
    void TrackBar1Change();
    void Edit1Change();
    void N4Click();
    void N3Click();
    void N8Click();
    void N9Click();
    void N20Click();
    // An item of the menu «Действие»: the operation of that place in Operations().
    void ChooseOperation(int index);
    void DeleteByClick();
    void N10Click();
    void N11Click();
    void N12Click(); // «Создать из списка…»
    void N13Click(); // «Случайное дерево…»
    void N14Click(); // «Ссылка на урок»: from the run's first step
    void N26Click(); // «Ссылка на этот шаг»
    void N27Click(); // «Адрес страницы для ссылок…»
    void N15Click(); // «Сохранить урок как страницу…»
    void N16Click(); // «Раздаточный материал…»
    void N18Click(); // «Отменить»
    void N19Click(); // «Повторить»
    void N23Click(); // «Тренировка»
    void N24Click(); // «Задания…»
    void N25Click(); // «Сохранить задания для курса…»
    // In practice, a click in the picture answers with the place there, and the keys move the
    // focus ring and answer with its place; true when the key was taken.
    void PaintBox1MouseDown(QPoint at);
    bool PaintBox1KeyDown(QKeyEvent *event);

protected:
    // Shown, the window moves onto its screen as far as it must, and the explanations window
    // opens again when the user left it open.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Runs a handler of the user's doing: an error it raises ends it and shows in the error
    // box, after the controls show where the handler left the lesson.
    void handle(void (TForm1::*handler)());
    void handle(const std::function<void()> &handler);
    // Shows the lesson's state in the controls; a new picture shows at once.
    void mirror();
    void ShowPicture();
    // At natural size, scrolls the least that shows the node the step looks at (in practice,
    // the focus ring), when it is not wholly in view.
    void followFocus();
    void openExplanations();
    // Practice asks its questions in the explanations window: it opens when closed.
    void showQuestions();
    // Where the explanations window goes when first made: see ExplanationsPlace.
    void placeExplanations();
    // The screen under the frame's middle, else the window's own.
    QScreen *screenOf(const QRect &frame) const;
    void loadTreeFile(const QString &path);
    // The folder the file dialogs open in: the one last used while it exists, at first the
    // examples' folder.
    QString lastFolder() const;
    void rememberFolder(const QString &file);
    Marks marks() const;
    // The lesson's link as the web page's address fragment, with the window's view and
    // language; empty before the lesson has a tree.
    QString lessonFragment(LinkStart start) const;
    // Copies the link on the address where the page is published; until that is set, says how
    // and offers to save the page for publishing or to set it.
    void copyLessonLink(LinkStart start);
    void offerPublishing();
    // The lesson's name for a file (LessonFileName) with the extension, in the last folder;
    // without one when the save dialog's filter is to give it.
    QString suggestedFile(const QString &extension) const;
    // Saves the file whole (SaveWholeFile) and confirms it, naming it.
    void saveFile(const QString &path, const QByteArray &bytes);
    // The web page's text, which a saved lesson or a course's package holds; throws when it
    // cannot be read.
    QByteArray lessonPageText() const;
    // «Ссылка на урок» and «Сохранить урок как страницу…» need the web page: without it they
    // are disabled, and their tooltips say why.
    void showLessonPageItems();

    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button7;
    RadioGroup *RadioGroup1;
    KeyField *Edit1;
    QScrollArea *ScrollBox1;
    PaintBox *PaintBox1;
    QCheckBox *CheckBox1;
    QSlider *TrackBar1;
    QLabel *Label1;
    OpenDialog OpenDialog1;
    QTimer *Timer1;
    QMenuBar *MainMenu1;
    QMenu *N1;
    QMenu *N2;
    QAction *N3;
    QAction *N4;
    QAction *N5;
    QAction *N6;
    QMenu *N7;    // "Вид"
    QAction *N8;  // "Пояснения"
    QAction *N9;  // "Метки не только цветом"
    QAction *N20; // "Границы поддеревьев"
    QMenu *N21;   // "Действие": every operation, and the replacement for Delete
    std::vector<QAction *> OperationItems; // by the operation's place in Operations()
    QAction *DeleteByPredecessor; // "Удалять с заменой на предшественника"
    QAction *DeleteBySuccessor; // "Удалять с заменой на преемника"
    QAction *N10;               // "Сохранить дерево…"
    QAction *N11;               // "Сохранить рисунок…"
    SaveDialog SaveDialog1;     // the tree
    SaveDialog SaveDialog2;     // the picture
    QAction *N12;               // "Создать из списка…"
    QAction *N13;               // "Случайное дерево…"
    QAction *N14;               // "Ссылка на урок"
    QAction *N26;               // "Ссылка на этот шаг"
    QAction *N27;               // "Адрес страницы для ссылок…"
    QAction *N15;               // "Сохранить урок как страницу…"
    QAction *N16;               // "Раздаточный материал…"
    QMenu *N17;                 // "Правка"
    QAction *N18;               // "Отменить"
    QAction *N19;               // "Повторить"
    QMenu *N22;                 // "Режим"
    QAction *N23;               // "Тренировка"
    QAction *N24;               // "Задания…"
    SaveDialog SaveDialog3;     // the lesson as a page
    SaveDialog SaveDialog4;     // the handout
    QAction *N25;               // "Сохранить задания для курса…"
    SaveDialog SaveDialog5;     // a series as a course's package
    SaveDialog SaveDialog6;     // the web page, for publishing
    MenuBarNote *Note;          // confirms a link copied or a file saved
    QLabel *Label2;
    QLabel *Label4;
    QLineEdit *Edit2;
    QLabel *Label3;

    // The about and help windows, shown modally from the menu.
    TForm2 *Form2 = nullptr;
    TForm3 *Form3 = nullptr;
    // Made when first opened.
    ExplanationWindow *Explanations = nullptr;

    Lesson lesson;
    QString lessonPagePath;       // the web page, null when there is none (LessonPage)
    QString keyListText;          // as typed last in «Создать из списка…»
    RandomTreeChoice randomTree;  // as chosen last in «Случайное дерево…»
    std::uint64_t drawsShown = 0; // the lesson's draws when the picture was last shown
    TypedKey typedKey;            // typed on the picture in practice

    HandoutChoice handoutChoice; // as chosen last in «Раздаточный материал…»
};
