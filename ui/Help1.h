#pragma once

#include <QDialog>

#include <cstddef>

class QPlainTextEdit;
class QPushButton;

// The help window "Помощь": the text of "Readme.txt" from the working directory ("Readme.en.txt"
// in English, when it is there), read anew each time the window opens, up to its first MiB. Shown
// modally from the main window's menu; the button and the close box hide it again.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    // The most of the help text that the window shows, in bytes.
    static constexpr std::size_t ShownBytes = 1 << 20;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *Button1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    void FormCreate();
    void FormShow();
    void Button1Click();
};
