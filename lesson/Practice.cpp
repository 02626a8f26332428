#include "Practice.h"

#include "Texts.h"

namespace {

using enum StepEvent;

constexpr const char *Context = "Practice";

// Steps that only relink nodes, or end with no place to show: nothing to predict.
const StepEvents Unasked{Start,
                         EmptyTree,
                         NoAncestor,
                         UnlinkedLeaf,
                         UnlinkedLastNode,
                         UnlinkedByLeft,
                         UnlinkedByRight,
                         Replaced,
                         ReplacedLiftingLeft,
                         ReplacedFirstLiftingLeft,
                         ReplacedLiftingRight,
                         ReplacedFirstLiftingRight};

// The search for the key that replaces a deleted node with two children: asked as one question.
const StepEvents ReplacementSearch{PredecessorFirst, PredecessorFirstFound, PredecessorOn,
                                   PredecessorFound, SuccessorFirst,        SuccessorFirstFound,
                                   SuccessorOn,      SuccessorFound};
const StepEvents ReplacementFound{PredecessorFirstFound, PredecessorFound, SuccessorFirstFound,
                                  SuccessorFound};

// Whether a run of the operation can end in an empty place, so that empty places are answers.
bool endsInEmptyPlaces(const OperationRow &row)
{
    return SentenceFor(row, InsertedLeft) || SentenceFor(row, NotFoundLeft);
}

const TNode *nodeOf(const TNode *tree, std::int32_t key)
{
    while (tree && tree->Key != key)
        tree = key < tree->Key ? tree->Left.get() : tree->Right.get();
    return tree;
}

// The place the step shows, in the tree of the step before it.
AnswerPlace placeOf(const TStep &step)
{
    const StepMeaning &m = step.Meaning;
    switch (m.event) {
    case InsertedRoot:
        return EmptyPlace(NoKey, false);
    case InsertedLeft:
    case NotFoundLeft:
        return EmptyPlace(m.other, true);
    case InsertedRight:
    case NotFoundRight:
        return EmptyPlace(m.other, false);
    default:
        return NodePlace(step.Key1);
    }
}

std::string number(std::int32_t key)
{
    return std::to_string(key);
}

const char *questionText(const OperationRow &row, StepEvent event)
{
    if (ReplacementSearch.Has(event))
        return QT_TRANSLATE_NOOP("Practice", "Какой узел заменит удаляемый?");
    if (row.writesWalkLine)
        return QT_TRANSLATE_NOOP("Practice", "Какой узел обход посетит следующим?");
    return QT_TRANSLATE_NOOP("Practice", "Какой узел рассмотрим следующим?");
}

// The walk's keys visited by the step at `pos` and those before it.
bool visitedBy(const StepHistory &history, int pos, std::int32_t key)
{
    for (int n = 2; n <= pos; ++n)
        if (history.Steps(n).Key1 == key)
            return true;
    return false;
}

} // namespace

std::optional<Question> QuestionAfter(const StepHistory &history, int pos, const OperationRow &row)
{
    if (pos < 1 || pos + 1 >= history.StepCount())
        return std::nullopt;
    const TStep &shown = history.Steps(pos);
    const TStep &next = history.Steps(pos + 1);
    const StepEvent event = next.Meaning.event;
    if (Unasked.Has(event))
        return std::nullopt;
    Question question;
    question.text = questionText(row, event);
    question.answerStep = pos + 1;
    if (ReplacementSearch.Has(event)) {
        while (!ReplacementFound.Has(history.Steps(question.answerStep).Meaning.event))
            ++question.answerStep;
    } else if (next.Key1 != NoKey && next.Key1 == shown.Key1 && pos > 1) {
        return std::nullopt; // the node shown, marked again (found, or the answer of a query)
    }
    // Asked only where the row can say why a wrong answer is wrong.
    if (!PracticeReasonFor(row, shown.Meaning.event,
                           history.Steps(question.answerStep).Meaning.event))
        return std::nullopt;
    question.answer = placeOf(history.Steps(question.answerStep));
    if (endsInEmptyPlaces(row) && !row.writesWalkLine) {
        const TNode *tree = shown.Snapshot.get();
        if (!tree) {
            question.emptyPlaces.push_back(EmptyPlace(NoKey, false));
        } else if (const TNode *node = pos > 1 ? nodeOf(tree, shown.Key1) : nullptr) {
            if (!node->Left)
                question.emptyPlaces.push_back(EmptyPlace(node->Key, true));
            if (!node->Right)
                question.emptyPlaces.push_back(EmptyPlace(node->Key, false));
        }
    }
    return question;
}

std::string ReasonText(const Reason &reason)
{
    const auto &a = reason.arguments;
    return Format(Translate(Context, reason.pattern), {a[0], a[1], a[2]});
}

Reason WhyWrong(const StepHistory &history, int pos, const OperationRow &row,
                const Question &question, const AnswerPlace &given)
{
    const TStep &shown = history.Steps(pos);
    const StepMeaning &answered = history.Steps(question.answerStep).Meaning;
    if (row.writesWalkLine && given.node != NoKey && visitedBy(history, pos, given.node))
        return {QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 уже посещён"), {number(given.node)}};
    const std::string answer = question.answer.node != NoKey ? number(question.answer.node) : "";
    return {PracticeReasonFor(row, shown.Meaning.event, answered.event),
            {number(answered.key), number(shown.Key1), answer}};
}

std::string AnswerText(const AnswerPlace &place)
{
    if (place.node != NoKey)
        return std::to_string(place.node);
    if (place.parent == NoKey)
        return "root";
    return std::to_string(place.parent) + (place.left ? "L" : "R");
}
