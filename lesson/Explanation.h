#pragma once

#include "StepLook.h"

#include <string>
#include <vector>

class Lesson;
struct OperationRow;
struct StepMeaning;

// What the step shown means, as a student reads it: the chosen action's name and pseudocode with
// the line the step carries out, one sentence with the real keys, the interval of keys the
// subtree it is about can hold, a level-order walk's queue, how far the run has got, and the
// operation's result after its last step. With no run to show, a hint of what to do next.
struct Explanation
{
    std::string operation;               // the chosen action's name, empty before a choice
    std::vector<std::string> pseudocode; // the chosen action's algorithm, empty before a choice
    int line = -1;                       // the index of the line the step carries out, or -1
    std::string sentence;                // what the step does, with its keys
    std::string interval;                // the keys its place can hold, when the action tells
    std::string queue;                   // the keys waiting in the queue, when the action has one
    std::string progress;                // "Шаг k из n" while a run is shown
    std::string comparisons;             // the keys compared so far, when the action compares
    std::string result;                  // after the last step: the message, or what was achieved
    std::string hint;                    // what to do next, when there is no run to follow
    // In practice: the question waiting for an answer (the step's sentence and line, which
    // would tell it, are left out meanwhile), the verdict on the last answer, and the score.
    std::string question;
    std::string verdict;
    bool verdictRight = false;
    std::string score;
    // During «Задания…»: which task of which series; at its end, the score of each task and
    // of the whole series.
    std::string task;
    std::vector<std::string> taskScores;
    // The task as it starts, as a screen reader announces it: «Задание 2 из 10: Найти 40».
    std::string taskStart;
    // Once a task is done: the caption of the button beside the verdict that goes on as
    // «Далее» does, to the next task or, after the last, to the scores.
    std::string nextTask;
};

Explanation Explain(const Lesson &lesson);

// What a step of this kind says in the row's sentence for it (StepSentence), with its keys and
// number; "" when the row has none.
std::string StepSentenceText(const OperationRow &row, const StepMeaning &meaning);

// What a run achieved in the row's words (ResultTexts::done), from its last step and the keys it
// compared.
std::string ResultText(const OperationRow &row, const StepMeaning &last, int comparisons);

// A line of pseudocode as every view shows it: the line carried out with a pointer before it,
// the others indented to match, so that the code keeps its shape.
std::string CodeLineShown(const std::string &text, bool current);
// The band behind the line carried out, on the screen and on paper.
inline constexpr Rgb CurrentLineBand{255, 236, 140};

// What the step at this position of the lesson's history would mean, were it shown (a handout
// shows every step of a run): 1 <= stepPos < the history's StepCount().
Explanation ExplainStep(const Lesson &lesson, int stepPos);
