#include "Practice.h"

#include "Texts.h"

#include <algorithm>
#include <set>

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

// Keys and counts as a sentence writes them.
std::string number(std::int32_t key)
{
    return KeyText(key);
}

// The question, worded by what it asks for: the node that replaces a deleted one (by the rule
// in force), the node a walk visits next, the answer of a query, where a new node goes or a
// search ends, or the next node of a search. It says no more than the places offered show.
const char *questionText(const OperationRow &row, const StepHistory &history,
                         const Question &question, const TNode *tree)
{
    const StepEvent answer = history.Steps(question.answerStep).Meaning.event;
    const bool greater = question.answer.node != NoKey && question.answer.node > question.key;
    if (ReplacementFound.Has(answer))
        return greater ? QT_TRANSLATE_NOOP("Practice",
                                           "Какой узел заменит удаляемый %1? Действует замена на "
                                           "преемника — наименьший ключ правого поддерева")
                       : QT_TRANSLATE_NOOP("Practice",
                                           "Какой узел заменит удаляемый %1? Действует замена на "
                                           "предшественника — наибольший ключ левого поддерева");
    if (question.walk)
        return QT_TRANSLATE_NOOP("Practice", "Какой узел обход посетит следующим?");
    if (answer == AncestorFound)
        return greater ? QT_TRANSLATE_NOOP("Practice", "Какой узел — преемник %1?")
                       : QT_TRANSLATE_NOOP("Practice", "Какой узел — предшественник %1?");
    const bool inserts = SentenceFor(row, InsertedLeft) != nullptr;
    const bool nodesOffered = tree && question.emptyPlaces.size() < 2;
    if (!question.emptyPlaces.empty() && !nodesOffered)
        return inserts ? QT_TRANSLATE_NOOP("Practice", "Куда встанет новый узел %1?")
                       : QT_TRANSLATE_NOOP("Practice", "На каком пустом месте кончится поиск?");
    if (!question.emptyPlaces.empty())
        return inserts ? QT_TRANSLATE_NOOP("Practice", "Какой узел поиск рассмотрит следующим, "
                                                       "или куда встанет новый узел %1?")
                       : QT_TRANSLATE_NOOP("Practice", "Какой узел поиск рассмотрит следующим, "
                                                       "или на каком пустом месте он кончится?");
    return QT_TRANSLATE_NOOP("Practice", "Какой узел поиск рассмотрит следующим?");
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
    question.answerStep = pos + 1;
    question.walk = row.writesWalkLine;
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
    if (row.takesKey)
        question.key = history.Steps(question.answerStep).Meaning.key;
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
    question.text = questionText(row, history, question, shown.Snapshot.get());
    return question;
}

std::string ReasonText(const Reason &reason)
{
    const auto &a = reason.arguments;
    return Format(Translate(Context, reason.pattern), {a[0], a[1], a[2], a[3], a[4]});
}

namespace {

// The key that stands for a place: its node's, or that of the node above an empty place.
std::int32_t keyOf(const AnswerPlace &place)
{
    return place.node != NoKey ? place.node : place.parent;
}

// Where the place lies from the node `key`: -1 in its left subtree, 1 in its right, 0 the node.
int sideOf(const AnswerPlace &place, std::int32_t key)
{
    if (keyOf(place) != key)
        return keyOf(place) < key ? -1 : 1;
    if (place.node != NoKey)
        return 0;
    return place.left ? -1 : 1;
}

const TNode *parentOf(const TNode *tree, std::int32_t key)
{
    const TNode *parent = nullptr;
    while (tree && tree->Key != key) {
        parent = tree;
        tree = key < tree->Key ? tree->Left.get() : tree->Right.get();
    }
    return tree ? parent : nullptr;
}

bool allVisited(const TNode *subtree, const std::set<std::int32_t> &visited)
{
    return !subtree ||
           (visited.contains(subtree->Key) && allVisited(subtree->Left.get(), visited) &&
            allVisited(subtree->Right.get(), visited));
}

// The mistake a place makes by the way from the root to the answer: where it turns off it, or
// that it lies on it above the answer, or below the answer.
MistakeMade byTheWay(const TNode *tree, const AnswerPlace &answer, const AnswerPlace &given,
                     std::int32_t key)
{
    for (const TNode *node = tree; node;) {
        const int way = sideOf(answer, node->Key);
        if (way == 0)
            break;
        const int side = sideOf(given, node->Key);
        if (side == 0)
            return {Mistake::Again};
        if (side != way) {
            if (given.node == NoKey)
                return {Mistake::EmptySide, node->Key};
            if (node->Key == key)
                return {Mistake::OffAtKey, node->Key};
            return {way < 0 ? Mistake::OffLeft : Mistake::OffRight, node->Key};
        }
        node = way < 0 ? node->Left.get() : node->Right.get();
    }
    return {Mistake::Deeper};
}

// The mistakes a key makes beside the answer's key: on the wrong side of the operation's key,
// or beyond the answer; for the node that replaces a deleted one, also the other rule's node and
// the nodes outside the deleted node's subtrees.
void byTheKeys(const TNode *tree, std::int32_t key, std::int32_t answer, std::int32_t given,
               bool replacement, std::vector<MistakeMade> &mistakes)
{
    const int beyond = answer > key ? 1 : -1;
    if (replacement) {
        const TNode *deleted = nodeOf(tree, key);
        const TNode *other = beyond > 0 ? deleted->Left.get() : deleted->Right.get();
        while (other && (beyond > 0 ? other->Right : other->Left))
            other = beyond > 0 ? other->Right.get() : other->Left.get();
        if (given == key)
            mistakes.push_back({Mistake::Again});
        else if (other && given == other->Key)
            mistakes.push_back({Mistake::OtherRule});
        else if (!nodeOf(deleted, given))
            mistakes.push_back({Mistake::Outside});
    }
    if ((std::int64_t(given) - key) * beyond <= 0)
        mistakes.push_back({Mistake::NotBeyond});
    else if ((std::int64_t(given) - answer) * beyond > 0)
        mistakes.push_back({Mistake::Farther});
}

int depthOf(const TNode *tree, std::int32_t key)
{
    int depth = 0;
    for (; tree && tree->Key != key; ++depth)
        tree = key < tree->Key ? tree->Left.get() : tree->Right.get();
    return depth;
}

// The mistakes a walk's node not visited yet makes: deeper than the answer or behind it in the
// queue, visited before a subtree of its own or before its parent.
void byTheWalk(const TNode *tree, const StepHistory &history, int pos, std::int32_t answer,
               std::int32_t given, std::vector<MistakeMade> &mistakes)
{
    std::set<std::int32_t> visited;
    for (int n = 2; n <= pos; ++n)
        visited.insert(history.Steps(n).Key1);
    const TNode *node = nodeOf(tree, given);
    const TNode *parent = parentOf(tree, given);
    const std::vector<std::int32_t> queue =
        pos > 1 ? LevelOrderQueueAfter(tree, history.Steps(pos).Key1)
                : std::vector<std::int32_t>{tree->Key};
    if (depthOf(tree, given) > depthOf(tree, answer))
        mistakes.push_back({Mistake::DepthFirst});
    else if (std::find(queue.begin(), queue.end(), given) != queue.end())
        mistakes.push_back({Mistake::Queued});
    if (!allVisited(node->Left.get(), visited))
        mistakes.push_back({Mistake::LeftUnwalked});
    if (!allVisited(node->Left.get(), visited) || !allVisited(node->Right.get(), visited))
        mistakes.push_back({Mistake::SubtreeUnwalked});
    if (parent && !visited.contains(parent->Key))
        mistakes.push_back({Mistake::ParentUnvisited, parent->Key});
}

} // namespace

std::vector<MistakeMade> MistakesOf(const StepHistory &history, int pos, const Question &question,
                                    const AnswerPlace &given)
{
    const TNode *tree = history.Steps(pos).Snapshot.get();
    const StepMeaning &answered = history.Steps(question.answerStep).Meaning;
    std::vector<MistakeMade> mistakes;
    if (tree && question.answer.node != NoKey && given.node != NoKey && nodeOf(tree, given.node)) {
        if (question.walk) {
            byTheWalk(tree, history, pos, question.answer.node, given.node, mistakes);
        } else if (answered.key != NoKey) {
            byTheKeys(tree, answered.key, question.answer.node, given.node,
                      ReplacementFound.Has(answered.event), mistakes);
        }
    }
    if (tree && !question.walk)
        mistakes.push_back(byTheWay(tree, question.answer, given, answered.key));
    mistakes.push_back({Mistake::Any});
    return mistakes;
}

Reason WhyWrong(const StepHistory &history, int pos, const OperationRow &row,
                const Question &question, const AnswerPlace &given)
{
    const TStep &shown = history.Steps(pos);
    const StepMeaning &answered = history.Steps(question.answerStep).Meaning;
    if (row.writesWalkLine && given.node != NoKey && visitedBy(history, pos, given.node))
        return {QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 уже посещён"), {number(given.node)}};
    const auto text = [](std::int32_t key) { return key != NoKey ? number(key) : ""; };
    for (const MistakeMade &made : MistakesOf(history, pos, question, given))
        if (const char *pattern =
                PracticeReasonFor(row, shown.Meaning.event, answered.event, made.mistake))
            return {pattern,
                    {text(answered.key), text(shown.Key1), text(question.answer.node),
                     text(keyOf(given)), text(made.decider)}};
    return {};
}

std::string AnswerText(const AnswerPlace &place)
{
    if (place.node != NoKey)
        return std::to_string(place.node);
    if (place.parent == NoKey)
        return "root";
    return std::to_string(place.parent) + (place.left ? "L" : "R");
}
