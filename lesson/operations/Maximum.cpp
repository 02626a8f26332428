/*
 * Describes the search for a tree's largest key as one constant row: menu texts, flags, the call
 * that runs it and the words for each step. The run function passes the root to FindMaximum;
 * GreatestOn, GreatestFound and EmptyTree then link a step to its pseudocode line and its
 * sentence. In practice the events also pick the reason why a chosen node is wrong.
 */
#include "Operation.h"
#include "SearchReasons.h"
#include "SearchTree.h"

// The row is built on the first call and shared by later ones, so the reference stays valid until
// the program ends.
const OperationRow &MaximumRow()
{
    using enum StepEvent;
    // The key parameter of run goes unused, which matches takesKey = false. With root 50, right
    // child 70 and 60 to the left of 70, the sentences are GreatestOn with %2 = 50 and %3 = 70,
    // then GreatestFound with %2 = 70: only a missing right child ends the descent, so 60 changes
    // nothing.
    static const OperationRow row{
        .name = "maximum",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Максимум"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "максимум"),
        .choiceItem = -1,
        .menuGroup = 2,
        .takesKey = false,
        .changesTree = false,
        .writesWalkLine = false,
        .walkCaption = nullptr,
        .comparesKeys = false,
        .showsIntervals = true,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t) { tree.FindMaximum(tree.Root.get()); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Максимум(узел):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: максимума нет, стоп"),
                 {EmptyTree}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  пока у узла есть правый потомок: узел := правый потомок"),
                 {GreatestOn}},
                {QT_TRANSLATE_NOOP("Explanation", "  ответ: ключ узла"), {GreatestFound}},
            },
        .sentences =
            {
                {GreatestOn, QT_TRANSLATE_NOOP("Explanation", "У узла %2 есть правый потомок %3, "
                                                              "его ключ больше: переходим к нему")},
                {GreatestFound,
                 QT_TRANSLATE_NOOP("Explanation", "У узла %2 нет правого потомка: ключей больше "
                                                  "%2 в дереве нет, %2 — максимум")},
                {EmptyTree, QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: максимума в нём нет")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Максимум дерева: %3")},
        .hint = QT_TRANSLATE_NOOP("Explanation", "Нажмите «Далее»: поиск начнётся с корня и "
                                                 "пойдёт по правым потомкам"),
        .task = QT_TRANSLATE_NOOP("Practice", "найдите максимум дерева"),
        .practiceReasons =
            {
                {{Start}, Mistake::Any, SearchReasons::StartsAtRoot},
                {{GreatestOn}, Mistake::Deeper, SearchReasons::DownOneLevel},
                {{GreatestOn}, Mistake::Again, SearchReasons::DescentPassedAlready},
                {{GreatestOn}, Mistake::OffRight, SearchReasons::LargerOnTheRight},
                {{GreatestOn}, Mistake::Any, SearchReasons::DownToLargest},
            },
    };
    return row;
}
