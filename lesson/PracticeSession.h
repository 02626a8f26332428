#pragma once

#include "Practice.h"

#include <optional>
#include <set>

// Practice in a lesson: the question waiting for an answer, the verdict on the last answer
// while the step it showed is shown, the score of the run and the place the keyboard's focus
// ring is on.
struct PracticeState
{
    bool on = false;
    std::optional<Question> asked;
    struct Verdict
    {
        bool right = false;
        AnswerPlace given;
        AnswerPlace expected;
        Reason reason; // why the answer is wrong
        int shownStep = 0;
        int askedStep = 0; // the step shown while the question was asked
    };
    std::optional<Verdict> verdict;
    int rightFirstTime = 0; // the run's questions answered right at the first try
    int answered = 0;       // the run's questions answered
    std::optional<AnswerPlace> focus;
    // Counts the verdicts given, so that a front end tells a new verdict from the last one
    // even when their words are the same.
    int verdicts = 0;
};

// A lesson's practice as it goes: the questions asked of the run shown, the answers judged and
// counted, the focus ring, and what practice draws over the step's picture. The lesson says
// which step is shown; this keeps practice's own rules.
class PracticeSession
{
public:
    const PracticeState &State() const { return state; }
    bool On() const { return state.on; }
    // Practice on or off; the verdict and the focus ring go either way.
    void Switch(bool on);
    // On or off with nothing else changed, while a link steps to its step without questions.
    void Pause(bool on) { state.on = on; }
    // The verdict and the focus ring belong to the run shown: they go with it.
    void Forget();
    // A run is prepared: none of its questions is answered yet.
    void StartRun();
    // The question asked while the step at `pos` is shown, none when nothing is asked; a verdict
    // on another step goes.
    void Ask(std::optional<Question> question, int pos);
    // The answer to the question asked at `pos`, judged: the first answer at a step counts in
    // the score. The verdict holds why a wrong answer is wrong.
    PracticeState::Verdict Judge(const AnswerPlace &place, const StepHistory &history, int pos,
                                 const OperationRow &row);
    // The verdict is given: kept while its step is shown, and the focus ring goes.
    void Give(const PracticeState::Verdict &verdict);
    // The focus ring goes to this place.
    void FocusOn(const AnswerPlace &place) { state.focus = place; }
    // The arrow keys: the focus ring moves over the picture's places.
    void MoveFocus(const TreeLayout &picture, FocusMove move);
    // The focus ring goes to the node of the key typed; false when the picture has none.
    bool FocusKey(const TreeLayout &picture, std::int32_t key);
    // Draws practice over the picture of the tree `shown`: the empty places asked about, the
    // marks of the verdict and the focus ring (which goes when its place is not there). True
    // when the picture changed.
    bool Mark(TreeLayout &picture, const TNode *shown);

private:
    PracticeState state;
    std::set<int> answeredSteps; // the steps of the run whose question has been answered
};
