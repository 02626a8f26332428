#include "Operation.h"
#include "SearchTree.h"

const OperationRow &InOrderWalkRow()
{
    using enum StepEvent;
    static const OperationRow row{
        .operation = Operation::InOrderWalk,
        .name = "walk",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Инфиксный обход"),
        .choiceItem = 3,
        .takesKey = false,
        .changesTree = false,
        .writesWalkLine = true,
        .run = [](SearchTree &tree, std::int32_t) { tree.WalkInOrder(tree.Root.get()); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Обход(узел):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: вернуться"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  Обход(левый потомок)"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  посетить узел: дописать его ключ в строку"),
                 {Visited}},
                {QT_TRANSLATE_NOOP("Explanation", "  Обход(правый потомок)"), {}},
            },
        .sentences =
            {
                {Visited, QT_TRANSLATE_NOOP("Explanation",
                                            "Посещаем узел %1: дописываем %1 в строку обхода")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation",
                                     "Обход закончен: ключи выписаны по возрастанию"),
                   QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: обходить нечего")},
        .hint = QT_TRANSLATE_NOOP("Explanation",
                                  "Нажмите «Далее»: обход начнётся с самого левого узла"),
    };
    return row;
}
