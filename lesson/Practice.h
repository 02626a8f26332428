#pragma once

#include "AnswerPlace.h"
#include "Operation.h"
#include "StepHistory.h"

#include <optional>
#include <string>
#include <vector>

// Practice: before a step is shown, the student says which place it goes to, and is told
// whether that is right and, when it is not, why, in one sentence with the keys.

// The place as a course site records an answer: the node's key ("40"), an empty place by the
// node above it and its side ("30L", "30R"), "root" for the root's place in an empty tree.
std::string AnswerText(const AnswerPlace &place);

// What the student is asked while the step at `pos` is shown: where the step after it goes.
struct Question
{
    const char *text = nullptr; // context "Practice"; %1 stands for the operation's key
    std::int32_t key = NoKey;   // the operation's key
    bool walk = false;          // the question of a walk: which node it visits next
    AnswerPlace answer;
    // The history entry a right answer shows: the next, or, for the node that replaces a
    // deleted one, the end of the search for it.
    int answerStep = 0;
    // The empty places offered besides the nodes: those below the node shown, in an operation
    // whose path may end in an empty place.
    std::vector<AnswerPlace> emptyPlaces;
};

// The question the steps after `pos` answer, none when the next step asks nothing of the
// student (one that only relinks nodes, marks again the node shown, or has no place) or when
// the row gives no reason for a wrong answer to it (OperationRow::practiceReasons).
std::optional<Question> QuestionAfter(const StepHistory &history, int pos, const OperationRow &row);

// One sentence (context "Practice") with up to five arguments.
struct Reason
{
    const char *pattern = nullptr;
    std::string arguments[5];
};

std::string ReasonText(const Reason &reason);

// The mistakes `given` makes as an answer to the question asked at `pos`, the most telling first
// (Mistake::Any last), with the node that decides (Mistake's %5), NoKey for none.
struct MistakeMade
{
    Mistake mistake;
    std::int32_t decider = NoKey;
};
std::vector<MistakeMade> MistakesOf(const StepHistory &history, int pos, const Question &question,
                                    const AnswerPlace &given);

// Why `given` is not the answer to the question asked at `pos`: the row's reason for the most
// telling of its mistakes, or, in a walk, that the node given is visited already.
Reason WhyWrong(const StepHistory &history, int pos, const OperationRow &row,
                const Question &question, const AnswerPlace &given);
