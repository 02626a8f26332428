/*
 * Keeps the state of practice through a round of question and answer. Ask stores the question,
 * Judge compares a place with it and counts the try, Give stores the verdict, and Mark draws
 * question, verdict and focus ring over a picture. Judge needs a question to be stored, and
 * returns its verdict without keeping it: Mark shows it once Give has taken it.
 */
#include "PracticeSession.h"

#include <utility>

void PracticeSession::Switch(bool on)
{
    state.on = on;
    state.verdict.reset();
    state.focus.reset();
}

void PracticeSession::Forget()
{
    state.verdict.reset();
    state.focus.reset();
}

void PracticeSession::StartRun()
{
    answeredSteps.clear();
    state.rightFirstTime = state.answered = 0;
}

void PracticeSession::Ask(std::optional<Question> question, int pos)
{
    state.asked = std::move(question);
    if (state.verdict && state.verdict->shownStep != pos)
        state.verdict.reset();
}

PracticeState::Verdict PracticeSession::Judge(const AnswerPlace &place, const StepHistory &history,
                                              int pos, const OperationRow &row)
{
    const Question &question = *state.asked;
    const bool right = place == question.answer;
    // The insertion succeeds just once for a step, so later tries leave the score alone: wrong and
    // then right at step 4 gives answered 1, rightFirstTime 0.
    if (answeredSteps.insert(pos).second) {
        ++state.answered;
        state.rightFirstTime += right;
    }
    // shownStep is the question's answerStep, not pos, so the verdict survives the Ask made for
    // that step.
    PracticeState::Verdict verdict{right, place, question.answer, {}, question.answerStep, pos};
    if (!right)
        verdict.reason = WhyWrong(history, pos, row, question, place);
    return verdict;
}

void PracticeSession::Give(const PracticeState::Verdict &verdict)
{
    state.verdict = verdict;
    ++state.verdicts;
    state.focus.reset();
}

void PracticeSession::MoveFocus(const TreeLayout &picture, FocusMove move)
{
    // The leading :: picks the free function; without it the name would mean this method.
    state.focus = ::MoveFocus(picture, state.focus, move);
}

bool PracticeSession::FocusKey(const TreeLayout &picture, std::int32_t key)
{
    if (!CentreOf(picture, NodePlace(key)))
        return false;
    state.focus = NodePlace(key);
    return true;
}

bool PracticeSession::Mark(TreeLayout &picture, const TNode *shown)
{
    // The old marks are taken out before drawing, so that repeated calls on one picture do not
    // pile them up, and are kept for the comparison at the end.
    const std::vector<OpenPlace> openBefore = std::exchange(picture.openPlaces, {});
    const std::optional<Point> focusBefore = std::exchange(picture.focusRing, std::nullopt);
    const std::vector<AnswerMark> marksBefore = std::exchange(picture.answerMarks, {});
    const Size sizeBefore = picture.size;
    if (state.asked)
        for (const AnswerPlace &place : state.asked->emptyPlaces)
            ShowPlace(picture, shown, place);
    if (state.verdict) {
        const PracticeState::Verdict &v = *state.verdict;
        if (const std::optional<Point> centre = ShowPlace(picture, shown, v.given))
            picture.answerMarks.push_back({*centre, v.right});
        if (!v.right)
            if (const std::optional<Point> centre = ShowPlace(picture, shown, v.expected))
                picture.answerMarks.push_back({*centre, true});
    }
    if (state.focus) {
        if (const std::optional<Point> centre = CentreOf(picture, *state.focus))
            picture.focusRing = centre;
        else
            state.focus.reset();
    }
    return picture.openPlaces != openBefore || picture.focusRing != focusBefore ||
           picture.answerMarks != marksBefore || picture.size != sizeBefore;
}
