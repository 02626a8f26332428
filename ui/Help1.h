#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The help window "Помощь": the text of "Readme.txt" from the working directory, read once
// when the window is created. Shown modally from the main window's menu; the button and the
// close box hide it again.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    QPushButton *Button1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

private:
    void FormCreate();
    void Button1Click();
};
