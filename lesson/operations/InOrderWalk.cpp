/*
 * Describes the in-order walk as an operation row that writes the visited keys into a line. Its
 * steps are the visits: the recursive calls are in the pseudocode but have no events, so the
 * descent to the first node shows no step of its own. The two visit events differ only in why the
 * node's turn has come: it has no left subtree, or that subtree is done.
 */
#include "Operation.h"
#include "SearchTree.h"

// For 50 with children 30 and 70, where 30 has 20 and 40, the visits are 20 (VisitedLeftEmpty), 30
// (VisitedLeftDone), 40 (empty), 50 (done) and 70 (empty).
const OperationRow &InOrderWalkRow()
{
    using enum StepEvent;
    // The walk takes no key, but run has one signature for all rows, so the lambda leaves that
    // parameter unnamed. The second result text is for the empty tree. The reasons include Start
    // because the first visit is asked for too: in the tree above, picking 50 then fits
    // LeftUnwalked, while 40, with no left subtree, gets the general reason naming 20 as %3.
    static const OperationRow row{
        .name = "walk",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Инфиксный обход"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "инфиксный-обход"),
        .choiceItem = 3,
        .menuGroup = 1,
        .takesKey = false,
        .changesTree = false,
        .writesWalkLine = true,
        .walkCaption = QT_TRANSLATE_NOOP("TForm1", "Результат инфиксного обхода"),
        .comparesKeys = false,
        .showsIntervals = false,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t) { tree.WalkInOrder(tree.Root.get()); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Обход(узел):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: вернуться"), {EmptyTree}},
                {QT_TRANSLATE_NOOP("Explanation", "  Обход(левый потомок)"), {}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  посетить узел: дописать его ключ в строку обхода"),
                 {VisitedLeftEmpty, VisitedLeftDone}},
                {QT_TRANSLATE_NOOP("Explanation", "  Обход(правый потомок)"), {}},
            },
        .sentences =
            {
                {VisitedLeftEmpty,
                 QT_TRANSLATE_NOOP("Explanation", "У узла %2 нет левого поддерева: посещаем узел "
                                                  "%2 и дописываем его ключ в строку обхода")},
                {VisitedLeftDone,
                 QT_TRANSLATE_NOOP("Explanation", "Левое поддерево узла %2 обойдено: посещаем узел "
                                                  "%2 и дописываем его ключ в строку обхода")},
                {EmptyTree,
                 QT_TRANSLATE_NOOP("Explanation", "Корень пуст: Обход(корень) сразу возвращается")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation",
                                     "Обход закончен: ключи выписаны по возрастанию"),
                   QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: обходить нечего")},
        .hint = QT_TRANSLATE_NOOP("Explanation", "Нажмите «Далее»: обход начнётся с корня и "
                                                 "спустится по левым потомкам к узлу без левого "
                                                 "поддерева"),
        .task = QT_TRANSLATE_NOOP("Practice", "выполните инфиксный обход дерева"),
        .practiceReasons =
            {{{Start, VisitedLeftEmpty, VisitedLeftDone},
              Mistake::LeftUnwalked,
              QT_TRANSLATE_NOOP("Practice", "Нет: левое поддерево узла %4 ещё не обойдено, а "
                                            "инфиксный обход посещает узел только после всего "
                                            "его левого поддерева")},
             {{Start, VisitedLeftEmpty, VisitedLeftDone},
              Mistake::Any,
              QT_TRANSLATE_NOOP("Practice",
                                "Нет: инфиксный обход посещает узел только после всего его "
                                "левого поддерева, поэтому следующим он посетит %3")}},
    };
    return row;
}
