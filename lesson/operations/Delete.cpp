#include "Operation.h"
#include "SearchTree.h"

const OperationRow &DeleteRow()
{
    using enum StepEvent;
    static const OperationRow row{
        .operation = Operation::Delete,
        .name = "delete",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Удалить"),
        .choiceItem = 1,
        .takesKey = true,
        .changesTree = true,
        .writesWalkLine = false,
        .run = [](SearchTree &tree, std::int32_t key) { tree.DeleteKey(key, tree.Root); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Удалить(ссылка, ключ):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если ссылка пуста: ключа нет, стоп"), {}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если ключ < ключа узла: Удалить(левая ссылка, ключ)"),
                 {GoLeft, GoLeftToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если ключ > ключа узла: Удалить(правая ссылка, ключ)"),
                 {GoRight, GoRightToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "  иначе узел найден:"),
                 {DeleteLeaf, DeleteOnlyLeft, DeleteOnlyRight, DeleteTwoChildren}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "    нет правого потомка: ссылка := левый потомок"),
                 {UnlinkedLeaf, UnlinkedByLeft}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "    нет левого потомка: ссылка := правый потомок"),
                 {UnlinkedByRight}},
                {QT_TRANSLATE_NOOP("Explanation", "    два потомка: P := левый потомок"),
                 {PredecessorFirst, PredecessorFirstFound}},
                {QT_TRANSLATE_NOOP("Explanation", "      пока у P есть правый потомок: P := он"),
                 {PredecessorOn, PredecessorFound}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "      ключ узла := ключ P; P := левый потомок P"),
                 {Replaced}},
            },
        .sentences =
            {
                {GoLeft,
                 QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 < %2, идём в левое поддерево")},
                {GoLeftToEmpty,
                 QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 < %2, идём в левое поддерево, "
                                                  "а оно пусто: ключа %1 в дереве нет")},
                {GoRight,
                 QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 > %2, идём в правое поддерево")},
                {GoRightToEmpty,
                 QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 > %2, идём в правое поддерево, "
                                                  "а оно пусто: ключа %1 в дереве нет")},
                {DeleteLeaf,
                 QT_TRANSLATE_NOOP(
                     "Explanation",
                     "Узел %1 найден: потомков у него нет, он просто уходит из дерева")},
                {DeleteOnlyLeft,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Узел %1 найден: у него один потомок, %3, он займёт место %1")},
                {DeleteOnlyRight,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Узел %1 найден: у него один потомок, %3, он займёт место %1")},
                {DeleteTwoChildren,
                 QT_TRANSLATE_NOOP("Explanation", "У %1 два потомка: наибольший ключ левого "
                                                  "поддерева — %3, он займёт место %1")},
                {PredecessorFirst,
                 QT_TRANSLATE_NOOP("Explanation", "Ищем наибольший ключ левого поддерева %1: "
                                                  "у %2 есть правый потомок %3, идём к нему")},
                {PredecessorOn,
                 QT_TRANSLATE_NOOP("Explanation", "Ищем наибольший ключ левого поддерева %1: "
                                                  "у %2 есть правый потомок %3, идём к нему")},
                {PredecessorFirstFound,
                 QT_TRANSLATE_NOOP("Explanation", "У %2 нет правого потомка: %2 — наибольший ключ "
                                                  "левого поддерева, он займёт место %1")},
                {PredecessorFound,
                 QT_TRANSLATE_NOOP("Explanation", "У %2 нет правого потомка: %2 — наибольший ключ "
                                                  "левого поддерева, он займёт место %1")},
                {UnlinkedLeaf, QT_TRANSLATE_NOOP("Explanation", "Узел %1 удалён из дерева")},
                {UnlinkedByLeft,
                 QT_TRANSLATE_NOOP("Explanation", "Узел %1 удалён: его место занял потомок %3")},
                {UnlinkedByRight,
                 QT_TRANSLATE_NOOP("Explanation", "Узел %1 удалён: его место занял потомок %3")},
                {Replaced,
                 QT_TRANSLATE_NOOP("Explanation", "Ключ %3 перенесён на место %1, а его "
                                                  "прежний узел убран из левого поддерева")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Ключ %1 удалён из дерева")},
        .hint = QT_TRANSLATE_NOOP("Explanation",
                                  "Введите ключ и нажмите «Далее»: операция начнётся с корня"),
    };
    return row;
}
