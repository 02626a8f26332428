#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about window "О программе": the program's title and three fixed lines about its authors.
// Shown modally from the main window's menu; the button and the close box hide it again.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

private:
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *Button1 = nullptr;

    void Button1Click();
};
