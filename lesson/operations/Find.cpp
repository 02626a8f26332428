#include "Operation.h"
#include "SearchTree.h"

const OperationRow &FindRow()
{
    using enum StepEvent;
    static const OperationRow row{
        .operation = Operation::Find,
        .name = "find",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Найти"),
        .choiceItem = 2,
        .takesKey = true,
        .changesTree = false,
        .writesWalkLine = false,
        .run = [](SearchTree &tree, std::int32_t key) { tree.FindKey(tree.Root.get(), key); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Найти(узел, ключ):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: ключа нет, стоп"), {NotFound}},
                {QT_TRANSLATE_NOOP("Explanation", "  если ключ = ключу узла: найден, стоп"),
                 {Equal, Found}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если ключ < ключа узла: Найти(левый потомок, ключ)"),
                 {GoLeft, GoLeftToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "  иначе: Найти(правый потомок, ключ)"),
                 {GoRight, GoRightToEmpty}},
            },
        .sentences =
            {
                {GoLeft,
                 QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 < %2, идём в левое поддерево")},
                {GoLeftToEmpty,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем %1: %1 < %2, идём в левое поддерево, а оно пусто")},
                {GoRight,
                 QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 > %2, идём в правое поддерево")},
                {GoRightToEmpty,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем %1: %1 > %2, идём в правое поддерево, а оно пусто")},
                {Equal, QT_TRANSLATE_NOOP("Explanation", "Ищем %1: %1 = %2, ключ найден")},
                {Found, QT_TRANSLATE_NOOP("Explanation", "Узел %1 найден")},
                {NotFound,
                 QT_TRANSLATE_NOOP("Explanation", "Поддерево пусто: ключа %1 в дереве нет")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Ключ %1 найден, сравнений: %2")},
        .hint = QT_TRANSLATE_NOOP("Explanation",
                                  "Введите ключ и нажмите «Далее»: операция начнётся с корня"),
    };
    return row;
}
