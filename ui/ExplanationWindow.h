#pragma once

#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
struct Explanation;

// The window «Пояснения» beside the main window, its title naming the action chosen: for the
// step shown, the action's pseudocode with the line it carries out, a sentence with the real
// keys, the interval of keys the subtree it is about can hold, a level-order walk's queue, the
// step's number and the comparisons so far, and the result after the last step; a hint when
// there is no run. In practice: the task of a series, the question asked, the verdict on the
// last answer with, once a task of a series is done, a button that goes on to the next, the
// score, and the scores of the tasks at the end of a series.
class ExplanationWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExplanationWindow(QWidget *mainWindow);
    // Keeps the window's place for the next run when the user moved it there.
    ~ExplanationWindow() override;

    // Where the user left the window at the end of the last run in which it was moved, if any.
    static std::optional<QPoint> SavedPosition();
    // The program puts the window here; a place the user moves it to from here is kept.
    void Place(QPoint at);

    void Show(const Explanation &explanation);

signals:
    // The user closed the window.
    void closed();
    // «Следующее задание»: the user goes on as «Далее» would.
    void nextTask();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *addLabel(const char *name, QBoxLayout *layout);
    // Moves the window up or left as far as it must for its frame, grown by what it shows now,
    // to lie on its screen.
    void keepOnScreen();
    // One more line of pseudocode, below the others.
    QLabel *addCodeLine();

    QLabel *task;
    QLabel *question;
    QLabel *verdict;
    QPushButton *nextTaskButton;
    QLabel *score;
    QLabel *taskScores;
    QLabel *progress;
    QLabel *comparisons;
    QWidget *code;
    QVBoxLayout *codeLayout;
    std::vector<QLabel *> codeLines;
    QLabel *sentence;
    QLabel *interval;
    QLabel *queue;
    QLabel *result;
    QLabel *hint;
    QPoint placed; // where the program put the window last
};
