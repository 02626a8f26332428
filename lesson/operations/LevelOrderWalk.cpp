/*
 * Describes the breadth-first walk as an operation row, with the queue shown beside the line of
 * visited keys. One step covers a whole turn of the loop: a node leaves the front of the queue, is
 * visited, and its children join the end. The four visit events differ in which children join, so
 * they share one pseudocode line but have a sentence each. Nodes come out level by level because
 * children queue behind the nodes already waiting.
 */
#include "Operation.h"
#include "SearchTree.h"

// For 50 with children 30 and 70, where 30 has 20 and 40, the queue starts as [50]. Visiting 50
// leaves [30, 70] and visiting 30 leaves [70, 20, 40], both LevelVisitedBoth. Then 70, 20 and 40
// are leaves and add nothing, so the line reads 50, 30, 70, 20, 40.
const OperationRow &LevelOrderWalkRow()
{
    using enum StepEvent;
    // In the sentences %3 is the left child and %4 the right one, even when there is only one:
    // LevelVisitedRight uses %4 and skips %3. In the practice reasons the same numbers mean the
    // node that comes next and the node picked instead. In the tree above, after 50 a pick of 70
    // fits Queued, as 30 joined before it; after 30 a pick of 20 fits DepthFirst, as it lies below
    // 70. Only the general reason lists Start, when the queue holds just the root and neither of
    // the other explanations applies yet.
    static const OperationRow row{
        .name = "levelorder",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Обход в ширину"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "обход-в-ширину"),
        .choiceItem = -1,
        .menuGroup = 1,
        .takesKey = false,
        .changesTree = false,
        .writesWalkLine = true,
        .walkCaption = QT_TRANSLATE_NOOP("TForm1", "Результат обхода в ширину"),
        .comparesKeys = false,
        .showsIntervals = false,
        .showsQueue = true,
        .run = [](SearchTree &tree, std::int32_t) { tree.WalkLevelOrder(tree.Root.get()); },
        // A step takes a node from the queue, visits it and puts its children in the queue:
        // the line it shows is the visit, the sentence and the queue tell the rest.
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "ОбходВШирину(корень):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если корень пуст: вернуться"), {EmptyTree}},
                {QT_TRANSLATE_NOOP("Explanation", "  очередь := [корень]"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  пока очередь не пуста:"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "    узел := взять первый узел из очереди"), {}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "    посетить узел: дописать его ключ в строку обхода"),
                 {LevelVisitedLeaf, LevelVisitedLeft, LevelVisitedRight, LevelVisitedBoth}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "    в очередь: левый и правый потомки, если они есть"),
                 {}},
            },
        .sentences =
            {
                {LevelVisitedLeaf,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Берём из очереди узел %2, посещаем его и дописываем его ключ "
                                   "в строку обхода; потомков у него нет, в очередь никто не "
                                   "встаёт")},
                {LevelVisitedLeft,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Берём из очереди узел %2, посещаем его и дописываем его ключ "
                                   "в строку обхода; его левый потомок %3 встаёт в конец "
                                   "очереди")},
                {LevelVisitedRight,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Берём из очереди узел %2, посещаем его и дописываем его ключ "
                                   "в строку обхода; его правый потомок %4 встаёт в конец "
                                   "очереди")},
                {LevelVisitedBoth,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Берём из очереди узел %2, посещаем его и дописываем его ключ "
                                   "в строку обхода; его потомки %3 и %4 встают в конец очереди")},
                {EmptyTree,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Корень пуст: ОбходВШирину(корень) сразу возвращается")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Обход закончен: ключи выписаны по уровням, "
                                                    "каждый уровень слева направо"),
                   QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: обходить нечего")},
        .hint = QT_TRANSLATE_NOOP("Explanation", "Нажмите «Далее»: сначала в очереди только "
                                                 "корень, и обход посетит его первым"),
        .task = QT_TRANSLATE_NOOP("Practice", "выполните обход дерева в ширину"),
        .practiceReasons =
            {{{LevelVisitedLeaf, LevelVisitedLeft, LevelVisitedRight, LevelVisitedBoth},
              Mistake::DepthFirst,
              QT_TRANSLATE_NOOP("Practice",
                                "Нет: так шёл бы обход в глубину, а обход в ширину посещает "
                                "уровень целиком, прежде чем спуститься: узел %4 лежит ниже узла "
                                "%3")},
             {{LevelVisitedLeaf, LevelVisitedLeft, LevelVisitedRight, LevelVisitedBoth},
              Mistake::Queued,
              QT_TRANSLATE_NOOP("Practice", "Нет: узел %4 встал в очередь позже узла %3, а очередь "
                                            "отдаёт узлы в том порядке, в каком они встали")},
             {{Start, LevelVisitedLeaf, LevelVisitedLeft, LevelVisitedRight, LevelVisitedBoth},
              Mistake::Any,
              QT_TRANSLATE_NOOP("Practice",
                                "Нет: обход в ширину берёт узлы из очереди по уровням, каждый "
                                "уровень слева направо, поэтому следующим он посетит %3")}},
    };
    return row;
}
