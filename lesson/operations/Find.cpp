/*
 * Describes the search for a key as an operation row: what to run, which pseudocode line and
 * sentence belong to each step event, and what practice answers to a wrong pick. The search only
 * reads the tree, so it gets the root node rather than its link. A miss takes two steps, one that
 * goes towards the empty subtree and one that finds it empty.
 */
#include "Operation.h"
#include "SearchReasons.h"
#include "SearchTree.h"

// With 50 at the root and 70 its right child without children, looking for 60 gives GoRight at 50
// (60 > 50), GoLeftToEmpty at 70 (60 < 70), then NotFoundLeft, whose %3 is 70. Looking for 70
// gives GoRight, then Equal.
const OperationRow &FindRow()
{
    using enum StepEvent;
    // Whether the subtree is empty shows in the next step.
    static constexpr const char *goLeft =
        QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 < %2, значит, %1 может быть только в "
                                         "левом поддереве узла %2; переходим в него");
    static constexpr const char *goRight =
        QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 > %2, значит, %1 может быть только в "
                                         "правом поддереве узла %2; переходим в него");
    // GoLeftToEmpty stands with GoLeft on the comparison line, and the empty-node line waits for
    // NotFoundLeft; moving it there would give the outcome away a step early. In the sentences %2
    // is the key of the compared node, but in the result it is the number of comparisons. The
    // result has a text for a found key only, as the last sentence of a miss already says that the
    // key is absent. The two practice reasons cover the moment when the right answer is the empty
    // place itself.
    static const OperationRow row{
        .name = "find",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Найти"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "поиск"),
        .choiceItem = 2,
        .menuGroup = 0,
        .takesKey = true,
        .changesTree = false,
        .writesWalkLine = false,
        .walkCaption = nullptr,
        .comparesKeys = true,
        .showsIntervals = true,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t key) { tree.FindKey(tree.Root.get(), key); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Найти(узел, ключ):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: ключа нет, стоп"),
                 {NotFoundLeft, NotFoundRight, EmptyTree}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  иначе если ключ = ключу узла: ключ найден, стоп"),
                 {Equal, Found}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  иначе если ключ < ключа узла: Найти(левый потомок, ключ)"),
                 {GoLeft, GoLeftToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "  иначе: Найти(правый потомок, ключ)"),
                 {GoRight, GoRightToEmpty}},
            },
        .sentences =
            {
                {GoLeft, goLeft},
                {GoLeftToEmpty, goLeft},
                {GoRight, goRight},
                {GoRightToEmpty, goRight},
                {Equal, QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 = %2, ключ найден")},
                {Found, QT_TRANSLATE_NOOP("Explanation",
                                          "Поиск окончен на узле %2: спускаться дальше не нужно")},
                {NotFoundLeft,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Левое поддерево узла %3 пусто: ключа %1 в дереве нет, "
                                   "поиск окончен")},
                {NotFoundRight,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Правое поддерево узла %3 пусто: ключа %1 в дереве нет, "
                                   "поиск окончен")},
                {EmptyTree, QT_TRANSLATE_NOOP("Explanation",
                                              "Дерево пусто: ключа %1 в нём нет, поиск окончен")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Ключ %1 найден, сравнений: %2")},
        .hint = QT_TRANSLATE_NOOP("Explanation",
                                  "Введите ключ и нажмите «Далее»: операция начнётся с корня"),
        .task = QT_TRANSLATE_NOOP("Practice", "найдите ключ %1"),
        .practiceReasons = SearchReasons::ForTheKey({
            {{GoLeftToEmpty},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %2, а левое поддерево узла %2 пусто: поиск "
                                           "кончается на этом месте")},
            {{GoRightToEmpty},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %2, а правое поддерево узла %2 пусто: поиск "
                                           "кончается на этом месте")},
        }),
    };
    return row;
}
