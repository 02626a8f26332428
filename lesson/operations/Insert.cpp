/*
 * Describes adding a key as an operation row. The search goes down by comparisons until it meets
 * an equal key, which ends it without a new node, or an empty link, which receives the node. Run
 * passes the root's link itself, since in an empty tree that is the link to fill. The step towards
 * an empty subtree and the step that puts the node there are separate events.
 */
#include "Operation.h"
#include "SearchReasons.h"
#include "SearchTree.h"

// With 50 at the root and 70 its right child without children, adding 60 gives GoRight at 50,
// GoLeftToEmpty at 70, then InsertedLeft: 60 becomes the left child of 70, the %3 of that
// sentence. Adding 70 gives GoRight, then Duplicate.
const OperationRow &InsertRow()
{
    using enum StepEvent;
    // Whether the subtree is empty shows in the next step.
    static constexpr const char *goLeft =
        QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 < %2, значит, место ключа %1 — в "
                                         "левом поддереве узла %2; переходим в него");
    static constexpr const char *goRight =
        QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 > %2, значит, место ключа %1 — в "
                                         "правом поддереве узла %2; переходим в него");
    // changesTree tells what the operation can do, not what each run does: a duplicate leaves the
    // tree as it was. The pseudocode tests equality before "less", so its last "иначе" means
    // strictly greater, as the sentence for GoRight says. The reason for Start carries a fourth
    // value, InsertedRoot, because its text is true of an empty tree only; in other trees the
    // first step from Start compares the key with the root. The other two reasons apply when the
    // new node's place is the answer.
    static const OperationRow row{
        .name = "insert",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Добавить"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "добавление"),
        .choiceItem = 0,
        .menuGroup = 0,
        .takesKey = true,
        .changesTree = true,
        .writesWalkLine = false,
        .walkCaption = nullptr,
        .comparesKeys = true,
        .showsIntervals = true,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t key) { tree.InsertKey(tree.Root, key); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Добавить(ссылка, ключ):"), {}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если ссылка пуста: ссылка := новый узел с ключом, стоп"),
                 {InsertedRoot, InsertedLeft, InsertedRight}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  иначе если ключ = ключу узла: такой ключ уже есть, стоп"),
                 {Duplicate}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  иначе если ключ < ключа узла: Добавить(левая ссылка, ключ)"),
                 {GoLeft, GoLeftToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "  иначе: Добавить(правая ссылка, ключ)"),
                 {GoRight, GoRightToEmpty}},
            },
        .sentences =
            {
                {GoLeft, goLeft},
                {GoLeftToEmpty, goLeft},
                {GoRight, goRight},
                {GoRightToEmpty, goRight},
                {Duplicate,
                 QT_TRANSLATE_NOOP("Explanation", "Добавляем %1: %1 = %2, такой ключ в дереве уже "
                                                  "есть, новый узел не добавляется")},
                {InsertedRoot,
                 QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: новый узел %1 становится корнем")},
                {InsertedLeft,
                 QT_TRANSLATE_NOOP("Explanation", "Левое поддерево узла %3 пусто: новый узел %1 "
                                                  "становится левым потомком узла %3")},
                {InsertedRight,
                 QT_TRANSLATE_NOOP("Explanation", "Правое поддерево узла %3 пусто: новый узел %1 "
                                                  "становится правым потомком узла %3")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Ключ %1 добавлен в дерево")},
        .hint = QT_TRANSLATE_NOOP("Explanation",
                                  "Введите ключ и нажмите «Далее»: операция начнётся с корня"),
        .task = QT_TRANSLATE_NOOP("Practice", "добавьте ключ %1"),
        .practiceReasons = SearchReasons::ForTheKey({
            {{Start},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice", "Нет: дерево пусто, и новый узел %1 становится корнем"),
             {InsertedRoot}},
            {{GoLeftToEmpty},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice", "Нет: %1 < %2, а левое поддерево узла %2 пусто: новый "
                                           "узел %1 встаёт на это место")},
            {{GoRightToEmpty},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice", "Нет: %1 > %2, а правое поддерево узла %2 пусто: новый "
                                           "узел %1 встаёт на это место")},
        }),
    };
    return row;
}
