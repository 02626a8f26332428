#include "Practice.h"

#include "Texts.h"

namespace {

using enum StepEvent;

constexpr const char *Context = "Practice";

// Steps that only relink nodes, or end with no place to show: nothing to predict.
constexpr StepEvents Unasked{Start,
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
constexpr StepEvents ReplacementSearch{PredecessorFirst, PredecessorFirstFound, PredecessorOn,
                                       PredecessorFound, SuccessorFirst,        SuccessorFirstFound,
                                       SuccessorOn,      SuccessorFound};
constexpr StepEvents ReplacementFound{PredecessorFirstFound, PredecessorFound, SuccessorFirstFound,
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
    const std::string key = number(answered.key);
    const std::string here = number(shown.Key1);
    const std::string answer = question.answer.node != NoKey ? number(question.answer.node) : "";
    const bool successor = row.operation == Operation::Successor;

    if (row.writesWalkLine) {
        if (given.node != NoKey && visitedBy(history, pos, given.node))
            return {QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 уже посещён"),
                    {number(given.node)}};
        return {row.practiceReason, {answer}};
    }
    if (ReplacementSearch.Has(answered.event)) {
        const bool byPredecessor =
            answered.event == PredecessorFound || answered.event == PredecessorFirstFound;
        return {byPredecessor
                    ? QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 заменит его предшественник — "
                                                    "наибольший ключ левого поддерева, %2")
                    : QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 заменит его преемник — "
                                                    "наименьший ключ правого поддерева, %2"),
                {key, answer}};
    }
    if (pos == 1) {
        if (answered.event == InsertedRoot)
            return {QT_TRANSLATE_NOOP("Practice",
                                      "Нет: дерево пусто, и новый узел %1 становится корнем"),
                    {key}};
        return {QT_TRANSLATE_NOOP("Practice", "Нет: поиск всегда начинается с корня, узла %1"),
                {answer}};
    }
    if (answered.event == AncestorFound)
        return {
            successor
                ? QT_TRANSLATE_NOOP("Practice", "Нет: ключей больше %1 ниже по пути нет, поэтому "
                                                "ответ — ближайший узел на пути, где путь свернул "
                                                "влево: %2")
                : QT_TRANSLATE_NOOP("Practice", "Нет: ключей меньше %1 ниже по пути нет, поэтому "
                                                "ответ — ближайший узел на пути, где путь свернул "
                                                "вправо: %2"),
            {key, answer}};
    switch (shown.Meaning.event) {
    case EqualDown:
        return {
            successor
                ? QT_TRANSLATE_NOOP("Practice", "Нет: у узла %1 есть правое поддерево, и следующий "
                                                "ключ — наименьший в нём, поэтому путь идёт к его "
                                                "корню %2")
                : QT_TRANSLATE_NOOP("Practice", "Нет: у узла %1 есть левое поддерево, и предыдущий "
                                                "ключ — наибольший в нём, поэтому путь идёт к его "
                                                "корню %2"),
            {here, answer}};
    case SmallestOn:
        return {QT_TRANSLATE_NOOP("Practice", "Нет: у узла %1 есть левый потомок %2, а меньшие "
                                              "ключи — только в левом поддереве"),
                {here, answer}};
    case GreatestOn:
        return {QT_TRANSLATE_NOOP("Practice", "Нет: у узла %1 есть правый потомок %2, а большие "
                                              "ключи — только в правом поддереве"),
                {here, answer}};
    default:
        break;
    }
    // A comparison of the key with the node shown chose the way.
    const bool left = answered.key < shown.Key1;
    if (answered.event == InsertedLeft || answered.event == InsertedRight)
        return {left ? QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %2, а левое поддерево узла %2 "
                                                     "пусто: новый узел %1 встаёт на это место")
                     : QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %2, а правое поддерево узла %2 "
                                                     "пусто: новый узел %1 встаёт на это место"),
                {key, here}};
    if (answered.event == NotFoundLeft || answered.event == NotFoundRight)
        return {left ? QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %2, а левое поддерево узла %2 "
                                                     "пусто: поиск кончается на этом месте")
                     : QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %2, а правое поддерево узла %2 "
                                                     "пусто: поиск кончается на этом месте"),
                {key, here}};
    return {left ? QT_TRANSLATE_NOOP("Practice",
                                     "Нет: %1 < %2, поэтому поиск идёт в левое поддерево узла %2")
                 : QT_TRANSLATE_NOOP("Practice",
                                     "Нет: %1 > %2, поэтому поиск идёт в правое поддерево узла %2"),
            {key, here}};
}

std::string AnswerText(const AnswerPlace &place)
{
    if (place.node != NoKey)
        return std::to_string(place.node);
    if (place.parent == NoKey)
        return "root";
    return std::to_string(place.parent) + (place.left ? "L" : "R");
}
