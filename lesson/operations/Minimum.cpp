/*
 * Describes the search for a tree's smallest key as one constant row that joins the call, its
 * pseudocode, its sentences and its practice reasons. The link between them is the step event:
 * SmallestOn for a move to a left child, SmallestFound for the end, EmptyTree for a tree without a
 * root. An event used in one list has to keep its meaning in the others.
 */
#include "Operation.h"
#include "SearchReasons.h"
#include "SearchTree.h"

// The function-local static is initialized once, on the first call; callers get a reference to
// that one object and don't own it.
const OperationRow &MinimumRow()
{
    using enum StepEvent;
    // The designated initializers must follow the field order of OperationRow, or the row doesn't
    // compile. With root 50, left child 30 and 40 to the right of 30, the steps are SmallestOn (%2
    // = 50, %3 = 30) and SmallestFound (%2 = 30). The node 40 is larger than 30 and isn't looked
    // at.
    static const OperationRow row{
        .name = "minimum",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Минимум"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "минимум"),
        .choiceItem = -1,
        .menuGroup = 2,
        .takesKey = false,
        .changesTree = false,
        .writesWalkLine = false,
        .walkCaption = nullptr,
        .comparesKeys = false,
        .showsIntervals = true,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t) { tree.FindMinimum(tree.Root.get()); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Минимум(узел):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: минимума нет, стоп"),
                 {EmptyTree}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  пока у узла есть левый потомок: узел := левый потомок"),
                 {SmallestOn}},
                {QT_TRANSLATE_NOOP("Explanation", "  ответ: ключ узла"), {SmallestFound}},
            },
        .sentences =
            {
                {SmallestOn, QT_TRANSLATE_NOOP("Explanation", "У узла %2 есть левый потомок %3, "
                                                              "его ключ меньше: переходим к нему")},
                {SmallestFound,
                 QT_TRANSLATE_NOOP("Explanation", "У узла %2 нет левого потомка: ключей меньше %2 "
                                                  "в дереве нет, %2 — минимум")},
                {EmptyTree, QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: минимума в нём нет")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Минимум дерева: %3")},
        .hint = QT_TRANSLATE_NOOP("Explanation", "Нажмите «Далее»: поиск начнётся с корня и "
                                                 "пойдёт по левым потомкам"),
        .task = QT_TRANSLATE_NOOP("Practice", "найдите минимум дерева"),
        .practiceReasons =
            {
                {{Start}, Mistake::Any, SearchReasons::StartsAtRoot},
                {{SmallestOn}, Mistake::Deeper, SearchReasons::DownOneLevel},
                {{SmallestOn}, Mistake::Again, SearchReasons::DescentPassedAlready},
                {{SmallestOn}, Mistake::OffLeft, SearchReasons::SmallerOnTheLeft},
                {{SmallestOn}, Mistake::Any, SearchReasons::DownToSmallest},
            },
    };
    return row;
}
