/*
 * Describes the walk that visits a node before its subtrees, left before right, as one constant
 * row of texts, flags and a call to WalkPreOrder from the root. The four PreVisited events all
 * mean a visit and differ in how the walk got to the node: as the root, from the left link, or
 * from the right link after a left subtree that was walked or is empty. They share the visiting
 * line of the pseudocode and have a sentence each.
 */
#include "Operation.h"
#include "SearchTree.h"

// Returns one shared constant row, built on the first call. The lambda in run has no captures and
// works only on the tree it is given, so the row keeps nothing from one run to the next.
const OperationRow &PreOrderWalkRow()
{
    using enum StepEvent;
    // Take root 50 with children 30 and 70, and 40 as the only child of 30, on the right. The
    // visits are 50 (PreVisitedRoot), 30 (PreVisitedLeft), 40 (PreVisitedRightLeftEmpty) and 70
    // (PreVisitedRightLeftDone). Mind the marks: in the sentences %3 is the parent of the visited
    // node %2, but in the practice reasons %3 is the node to visit next. After 50, choosing 40 is
    // ParentUnvisited, as 30 comes first; choosing 70 has a visited parent, so it gets the Any
    // reason with %3 = 30.
    static const OperationRow row{
        .name = "preorder",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Прямой обход"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "прямой-обход"),
        .choiceItem = -1,
        .menuGroup = 1,
        .takesKey = false,
        .changesTree = false,
        .writesWalkLine = true,
        .walkCaption = QT_TRANSLATE_NOOP("TForm1", "Результат прямого обхода"),
        .comparesKeys = false,
        .showsIntervals = false,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t) { tree.WalkPreOrder(tree.Root.get()); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "ПрямойОбход(узел):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: вернуться"), {EmptyTree}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  посетить узел: дописать его ключ в строку обхода"),
                 {PreVisitedRoot, PreVisitedLeft, PreVisitedRightLeftDone,
                  PreVisitedRightLeftEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "  ПрямойОбход(левый потомок)"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  ПрямойОбход(правый потомок)"), {}},
            },
        .sentences =
            {
                {PreVisitedRoot,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Обход начинается с корня: посещаем узел %2 раньше его "
                                   "поддеревьев и дописываем его ключ в строку обхода")},
                {PreVisitedLeft,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Обход спускается в левое поддерево узла %3: посещаем его "
                                   "корень %2 раньше его поддеревьев и дописываем ключ в строку "
                                   "обхода")},
                {PreVisitedRightLeftDone,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Левое поддерево узла %3 обойдено, обход спускается в правое: "
                                   "посещаем его корень %2 раньше его поддеревьев и дописываем "
                                   "ключ в строку обхода")},
                {PreVisitedRightLeftEmpty,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Левого поддерева у узла %3 нет, обход спускается в правое: "
                                   "посещаем его корень %2 раньше его поддеревьев и дописываем "
                                   "ключ в строку обхода")},
                {EmptyTree,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Корень пуст: ПрямойОбход(корень) сразу возвращается")},
            },
        .result = {QT_TRANSLATE_NOOP(
                       "Explanation",
                       "Обход закончен: каждый узел выписан раньше своих поддеревьев"),
                   QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: обходить нечего")},
        .hint =
            QT_TRANSLATE_NOOP("Explanation", "Нажмите «Далее»: обход начнётся с корня, его ключ "
                                             "будет в строке обхода первым"),
        .task = QT_TRANSLATE_NOOP("Practice", "выполните прямой обход дерева"),
        .practiceReasons =
            {{{Start, PreVisitedRoot, PreVisitedLeft, PreVisitedRightLeftDone,
               PreVisitedRightLeftEmpty},
              Mistake::ParentUnvisited,
              QT_TRANSLATE_NOOP("Practice", "Нет: прямой обход приходит к узлу %4 только от его "
                                            "родителя, а тот ещё не посещён")},
             {{Start, PreVisitedRoot, PreVisitedLeft, PreVisitedRightLeftDone,
               PreVisitedRightLeftEmpty},
              Mistake::Any,
              QT_TRANSLATE_NOOP("Practice",
                                "Нет: прямой обход посещает узел раньше его поддеревьев, а "
                                "левое поддерево обходит раньше правого, поэтому следующим он "
                                "посетит %3")}},
    };
    return row;
}
