#pragma once

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;
struct Explanation;

// The window «Пояснения» beside the main window, its title naming the action chosen: for the
// step shown, the action's pseudocode with the line it carries out, a sentence with the real
// keys, the interval of keys the subtree it is about can hold, a level-order walk's queue, the
// step's number and the comparisons so far, and the result after the last step; a hint when
// there is no run. In practice: the task of a series, the question asked, the verdict on the
// last answer, the score, and the scores of the tasks at the end of a series.
class ExplanationWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ExplanationWindow(QWidget *mainWindow);
    // Keeps the window's place for the next run.
    ~ExplanationWindow() override;

    // Where the window was at the end of the last run in which it was opened, if any.
    static std::optional<QPoint> SavedPosition();

    void Show(const Explanation &explanation);

signals:
    // The user closed the window.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *addLabel(const char *name, QVBoxLayout *layout);
    // Moves the window up or left as far as it must for its frame, grown by what it shows now,
    // to lie on its screen.
    void keepOnScreen();
    // One more line of pseudocode, below the others.
    QLabel *addCodeLine();

    QLabel *task;
    QLabel *question;
    QLabel *verdict;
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
};
