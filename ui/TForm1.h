#pragma once

#include "OpenDialog.h"
#include "SearchTree.h"
#include "StepHistory.h"
#include "TreePicture.h"

#include <QMainWindow>

class PaintBox;
class QAction;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;
class RadioGroup;

// The main window: building a tree, choosing an action, and stepping through its run.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    static constexpr int ClientWidth = 851;
    static constexpr int ClientHeight = 651;

    // The about and help windows, shown modally from the menu.
    QDialog *Form2 = nullptr;
    QDialog *Form3 = nullptr;

    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QPushButton *Button7;
    RadioGroup *RadioGroup1;
    QLineEdit *Edit1;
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
    QLabel *Label2;
    QLabel *Label4;
    QLineEdit *Edit2;
    QLabel *Label3;

    // The step controller's state.
    int Action = 0;
    bool Prepared = false;
    bool AutoMode = false;

    // The live tree, its history of steps, and the picture of the step shown.
    SearchTree Tree{History};
    StepHistory History{Tree.Root};
    TreePicture Drawing;

    void ShowPicture();

private:
    void createControls();
    void createMenu();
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

    // Labels are sized to their text.
    static void setCaption(QLabel *label, const QString &text);
    // Draws onto the picture, with the in-order line bound to Edit2.
    void DrawTree(const TNode *tree, std::int32_t Key1, std::int32_t Key2, std::uint8_t Hit,
                  std::uint8_t Forward);
    void drawStep(const TStep &step, std::uint8_t forward);
    void drawLiveTree();
    void emptyKeyField();
    void endAutomaticStepping();
    // Automatic stepping off, and the step buttons back in the user's hands.
    void stepByHand();
    void resetToNewTree();
};
