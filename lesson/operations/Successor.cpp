/*
 * Describes the search for the smallest key strictly greater than a given one, as a constant row
 * around FindSuccessor. Going down from the root by comparison, the search keeps as candidate the
 * last node where it turned left. When it finds the key and that node has a right subtree, the
 * minimum of that subtree is the answer; in the other cases it is the candidate, which may be
 * missing. Each event of the two stages leads to a pseudocode line and a sentence, and the
 * practice reasons for the first stage are supplied by SearchReasons::ForTheKey.
 */
#include "Operation.h"
#include "SearchReasons.h"
#include "SearchTree.h"

// The pseudocode, traced on root 50 with children 30 and 70, 40 to the right of 30 and 60 to the
// left of 70. Key 35 isn't there: 50 becomes the candidate, 30 sends the search right, 40 becomes
// the candidate and its left side is empty, so the answer is 40. Key 40 is there without a right
// subtree (EqualUp), so the answer is the candidate 50. Key 50 has a right subtree (EqualDown):
// the descent goes to 70, then 60, and 60 is the answer. Key 80 never turns left and has no
// successor (NoAncestor).
const OperationRow &SuccessorRow()
{
    using enum StepEvent;
    // EqualDown and EqualUp share a pseudocode line because they are the two outcomes of its test;
    // EmptyTree stands on the last line because the loop is never entered and the candidate is
    // still none. For the practice reasons take 50, its left child 20, 40 right of 20, 30 left of
    // 40, and key 35: the search ends at 30 by GoRightToEmpty with candidate 40. Choosing 30 is
    // NotBeyond, as 30 isn't greater than 35; choosing 50 is Farther, as 35 < 40 < 50. After
    // GoLeftToEmpty the node just compared is the candidate.
    static const OperationRow row{
        .name = "successor",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Следующий ключ"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "следующий-ключ"),
        .choiceItem = -1,
        .menuGroup = 2,
        .takesKey = true,
        .changesTree = false,
        .writesWalkLine = false,
        .walkCaption = nullptr,
        .comparesKeys = true,
        .showsIntervals = true,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t key) { tree.FindSuccessor(tree.Root.get(), key); },
        // The search ends at the key's node, or at the empty place where the key would be.
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Преемник(ключ):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  кандидат := нет; узел := корень"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  пока узел не пуст и ключ ≠ ключу узла:"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "    если ключ < ключа узла:"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "      кандидат := узел; узел := левый потомок"),
                 {GoLeft, GoLeftToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "    иначе: узел := правый потомок"),
                 {GoRight, GoRightToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если узел не пуст и у него есть правый потомок:"),
                 {EqualDown, EqualUp}},
                {QT_TRANSLATE_NOOP("Explanation", "    вернуть Минимум(правый потомок)"),
                 {SmallestOn, SmallestFound}},
                {QT_TRANSLATE_NOOP("Explanation", "  вернуть кандидат (его может не быть)"),
                 {AncestorFound, NoAncestor, EmptyTree}},
            },
        .sentences =
            {
                {GoLeft, QT_TRANSLATE_NOOP("Explanation",
                                           "Ищем преемника %1: %1 < %2, значит, %2 — новый "
                                           "кандидат; ключи между %1 и %2 могут быть только в "
                                           "левом поддереве узла %2, переходим в него")},
                {GoLeftToEmpty,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем преемника %1: %1 < %2, значит, %2 — новый кандидат; "
                                   "левое поддерево узла %2 пусто: ключа %1 в дереве нет, "
                                   "ключей между %1 и %2 тоже нет")},
                {GoRight, QT_TRANSLATE_NOOP("Explanation",
                                            "Ищем преемника %1: %1 > %2, значит, узел %2 и всё "
                                            "его левое поддерево меньше %1; переходим в правое "
                                            "поддерево узла %2")},
                {GoRightToEmpty,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем преемника %1: %1 > %2, а правое поддерево узла %2 "
                                   "пусто: ключа %1 в дереве нет, ответ — последний кандидат")},
                {EqualDown,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем преемника %1: %1 = %2, ключ найден. У узла %2 есть "
                                   "правое поддерево, преемник — наименьший ключ в нём; "
                                   "переходим к правому потомку %3")},
                {EqualUp,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем преемника %1: %1 = %2, ключ найден. Правого поддерева "
                                   "у узла %2 нет, значит, преемник — последний кандидат, "
                                   "ближайший предок, у которого путь свернул влево")},
                {SmallestOn, QT_TRANSLATE_NOOP("Explanation", "У узла %2 есть левый потомок %3, "
                                                              "его ключ меньше: переходим к нему")},
                {SmallestFound,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "У узла %2 нет левого потомка: %2 — наименьший ключ правого "
                                   "поддерева узла %1, преемник %1")},
                {AncestorFound,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Последний раз путь свернул влево у узла %2: он последний "
                                   "кандидат, %2 — преемник %1")},
                {NoAncestor,
                 QT_TRANSLATE_NOOP("Explanation", "Путь ни разу не свернул влево, кандидата нет: "
                                                  "ключей больше %1 в дереве нет")},
                {EmptyTree,
                 QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: ключей больше %1 в нём нет")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Преемник %1: %3")},
        .hint = QT_TRANSLATE_NOOP("Explanation", "Преемник ключа — следующий за ним ключ "
                                                 "дерева. Введите ключ и нажмите «Далее»: поиск "
                                                 "начнётся с корня; самого ключа в дереве может и "
                                                 "не быть"),
        .task = QT_TRANSLATE_NOOP("Practice", "найдите ключ, следующий за %1"),
        .practiceReasons = SearchReasons::ForTheKey({
            {{GoRightToEmpty, EqualUp},
             Mistake::NotBeyond,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: преемник %1 — наименьший ключ больше %1, а %4 не больше %1")},
            {{GoRightToEmpty, EqualUp},
             Mistake::Farther,
             QT_TRANSLATE_NOOP("Practice", "Нет: %4 > %1, но ключ %3 ближе: %1 < %3 < %4, а "
                                           "преемник — наименьший ключ больше %1")},
            {{GoRightToEmpty, EqualUp},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: ниже по пути ключей больше %1 нет, поэтому преемник %1 — "
                               "ближайший к %1 узел на пути, где путь свернул влево: %3")},
            {{EqualDown}, Mistake::Deeper, SearchReasons::DownOneLevel},
            {{EqualDown}, Mistake::Again, SearchReasons::PassedAlready},
            {{EqualDown},
             Mistake::OffLeft,
             QT_TRANSLATE_NOOP(
                 "Practice", "Нет: преемник %1 — в правом поддереве узла %2, а узел %4 не в нём")},
            {{EqualDown},
             Mistake::OffRight,
             QT_TRANSLATE_NOOP(
                 "Practice", "Нет: преемник %1 — в правом поддереве узла %2, а узел %4 не в нём")},
            {{EqualDown},
             Mistake::OffAtKey,
             QT_TRANSLATE_NOOP(
                 "Practice", "Нет: преемник %1 — в правом поддереве узла %2, а узел %4 не в нём")},
            {{EqualDown},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: у узла %2 есть правое поддерево, и преемник %1 — "
                               "наименьший ключ в нём, поэтому путь идёт к его корню %3")},
            {{SmallestOn}, Mistake::Deeper, SearchReasons::DownOneLevel},
            {{SmallestOn}, Mistake::Again, SearchReasons::DescentPassedAlready},
            {{SmallestOn}, Mistake::OffLeft, SearchReasons::SmallerOnTheLeft},
            {{SmallestOn}, Mistake::OffRight, SearchReasons::RuledOutRight},
            {{SmallestOn},
             Mistake::OffAtKey,
             QT_TRANSLATE_NOOP("Practice", "Нет: узел %4 — в левом поддереве узла %1: его ключ "
                                           "меньше %1, а преемник больше %1")},
            {{SmallestOn}, Mistake::Any, SearchReasons::DownToSmallest},
        }),
    };
    // The row, with the list that ForTheKey made for it, is built once and lives until the program
    // ends. Its SmallestOn reasons cover the whole path from the root, not just the descent:
    // OffRight is for a right turn made while looking for the key, OffLeft for a left turn in
    // either stage, and OffAtKey for a choice in the left subtree of the key's node, where all
    // keys are less than %1.
    return row;
}
