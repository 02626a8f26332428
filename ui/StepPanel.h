#pragma once

class KeyField;
class Lesson;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;
class RadioGroup;

// The main window's controls of the lesson: creating or loading a tree, choosing an action and
// typing its key, stepping by hand or automatically at a pace, the result and the walk's line.
// The step controller's handlers forward what the user does to the lesson, which keeps the
// rules of stepping; Mirror shows the lesson's state in the controls.
class StepPanel
{
public:
    // The controls go into the window's client area; the timer belongs to the window.
    StepPanel(QWidget *client, QObject *window, Lesson &theLesson);

    void Mirror();

    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void RadioGroup1Click(int index);
    void TrackBar1Change();
    void Edit1Change();
    // An item of the menu «Действие»: the operation of that place in Operations().
    void ChooseOperation(int index);
    // «Удалять с заменой на преемника» or «… на предшественника» chosen.
    void DeleteByClick(bool bySuccessor);

    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    RadioGroup *RadioGroup1;
    KeyField *Edit1;
    QCheckBox *CheckBox1;
    QSlider *TrackBar1;
    QLabel *Label1;
    QTimer *Timer1;
    QLabel *Label2;
    QLabel *Label4;
    QLineEdit *Edit2;
    QLabel *Label3;

private:
    Lesson &lesson;
};
