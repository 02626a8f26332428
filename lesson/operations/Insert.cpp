#include "Operation.h"
#include "SearchTree.h"

const OperationRow &InsertRow()
{
    using enum StepEvent;
    static const OperationRow row{
        .operation = Operation::Insert,
        .name = "insert",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Добавить"),
        .choiceItem = 0,
        .takesKey = true,
        .changesTree = true,
        .writesWalkLine = false,
        .run = [](SearchTree &tree, std::int32_t key) { tree.InsertKey(tree.Root, key); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Добавить(ссылка, ключ):"), {}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если ссылка пуста: повесить на неё новый узел, стоп"),
                 {InsertedRoot, InsertedLeft, InsertedRight}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если ключ = ключу узла: такой ключ уже есть, стоп"),
                 {Duplicate}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если ключ < ключа узла: Добавить(левая ссылка, ключ)"),
                 {GoLeft, GoLeftToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "  иначе: Добавить(правая ссылка, ключ)"),
                 {GoRight, GoRightToEmpty}},
            },
        .sentences =
            {
                {GoLeft,
                 QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 < %2, идём в левое поддерево")},
                {GoLeftToEmpty,
                 QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 < %2, идём в левое поддерево, "
                                                  "оно пусто: новый узел встанет туда")},
                {GoRight, QT_TRANSLATE_NOOP("Explanation",
                                            "Добавляем %1: %1 > %2, идём в правое поддерево")},
                {GoRightToEmpty,
                 QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 > %2, идём в правое поддерево, "
                                                  "оно пусто: новый узел встанет туда")},
                {Duplicate, QT_TRANSLATE_NOOP(
                                "Explanation",
                                "Добавляем %1: %1 = %2, такой ключ уже есть, узел не добавляется")},
                {InsertedRoot,
                 QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: новый узел %1 становится корнем")},
                {InsertedLeft,
                 QT_TRANSLATE_NOOP("Explanation", "Новый узел %1 повешен левым потомком узла %3")},
                {InsertedRight,
                 QT_TRANSLATE_NOOP("Explanation", "Новый узел %1 повешен правым потомком узла %3")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Ключ %1 добавлен в дерево")},
        .hint = QT_TRANSLATE_NOOP("Explanation",
                                  "Введите ключ и нажмите «Далее»: операция начнётся с корня"),
    };
    return row;
}
