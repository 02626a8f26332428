/*
 * Describes the search for the largest key strictly less than a given one, as a constant row
 * around FindPredecessor. The search first goes down from the root by comparison and remembers as
 * candidate the last node where it turned right. If it meets the key and that node has a left
 * subtree, the answer is the maximum of that subtree; otherwise it is the candidate, if there is
 * one. The events of both stages select the pseudocode line, the sentence and the practice reason,
 * and the reasons of the first stage come from SearchReasons::ForTheKey.
 */
#include "Operation.h"
#include "SearchReasons.h"
#include "SearchTree.h"

// The pseudocode, traced on root 50 with children 30 and 70, 40 to the right of 30 and 60 to the
// left of 70. Key 65 isn't there: 50 becomes the candidate, 70 sends the search left, 60 becomes
// the candidate and its right side is empty, so the answer is 60. Key 60 is there without a left
// subtree (EqualUp), so the answer is the candidate 50. Key 50 has a left subtree (EqualDown): the
// descent goes to 30, then 40, and 40 is the answer. Key 20 never turns right, so it has no
// predecessor (NoAncestor).
const OperationRow &PredecessorRow()
{
    using enum StepEvent;
    // In the texts %1 is the given key, %2 the node of the step, %3 the node to go to or the
    // answer, %4 the wrongly chosen node and %5 the node where the choice left the path. Take 50,
    // its right child 80, 60 left of 80, 70 right of 60, and key 65: the search ends at 70 by
    // GoLeftToEmpty with candidate 60. Choosing 70 is NotBeyond, as 70 isn't less than 65;
    // choosing 50 is Farther, as 50 < 60 < 65. GoRightToEmpty isn't listed with these two: there
    // the node just compared is itself the candidate.
    static const OperationRow row{
        .name = "predecessor",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Предыдущий ключ"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "предыдущий-ключ"),
        .choiceItem = -1,
        .menuGroup = 2,
        .takesKey = true,
        .changesTree = false,
        .writesWalkLine = false,
        .walkCaption = nullptr,
        .comparesKeys = true,
        .showsIntervals = true,
        .showsQueue = false,
        .run = [](SearchTree &tree,
                  std::int32_t key) { tree.FindPredecessor(tree.Root.get(), key); },
        // The search ends at the key's node, or at the empty place where the key would be.
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "Предшественник(ключ):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  кандидат := нет; узел := корень"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  пока узел не пуст и ключ ≠ ключу узла:"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "    если ключ > ключа узла:"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "      кандидат := узел; узел := правый потомок"),
                 {GoRight, GoRightToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation", "    иначе: узел := левый потомок"),
                 {GoLeft, GoLeftToEmpty}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  если узел не пуст и у него есть левый потомок:"),
                 {EqualDown, EqualUp}},
                {QT_TRANSLATE_NOOP("Explanation", "    вернуть Максимум(левый потомок)"),
                 {GreatestOn, GreatestFound}},
                {QT_TRANSLATE_NOOP("Explanation", "  вернуть кандидат (его может не быть)"),
                 {AncestorFound, NoAncestor, EmptyTree}},
            },
        .sentences =
            {
                {GoRight, QT_TRANSLATE_NOOP("Explanation",
                                            "Ищем предшественника %1: %1 > %2, значит, %2 — "
                                            "новый кандидат; ключи между %2 и %1 могут быть только "
                                            "в правом поддереве узла %2, переходим в него")},
                {GoRightToEmpty,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем предшественника %1: %1 > %2, значит, %2 — новый "
                                   "кандидат; правое поддерево узла %2 пусто: ключа %1 в дереве "
                                   "нет, ключей между %2 и %1 тоже нет")},
                {GoLeft, QT_TRANSLATE_NOOP("Explanation",
                                           "Ищем предшественника %1: %1 < %2, значит, узел %2 и "
                                           "всё его правое поддерево больше %1; переходим в левое "
                                           "поддерево узла %2")},
                {GoLeftToEmpty,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем предшественника %1: %1 < %2, а левое поддерево узла %2 "
                                   "пусто: ключа %1 в дереве нет, ответ — последний кандидат")},
                {EqualDown,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем предшественника %1: %1 = %2, ключ найден. У узла %2 "
                                   "есть левое поддерево, предшественник — наибольший ключ в нём; "
                                   "переходим к левому потомку %3")},
                {EqualUp,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Ищем предшественника %1: %1 = %2, ключ найден. Левого "
                                   "поддерева у узла %2 нет, значит, предшественник — последний "
                                   "кандидат, ближайший предок, у которого путь свернул вправо")},
                {GreatestOn, QT_TRANSLATE_NOOP("Explanation", "У узла %2 есть правый потомок %3, "
                                                              "его ключ больше: переходим к нему")},
                {GreatestFound,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "У узла %2 нет правого потомка: %2 — наибольший ключ левого "
                                   "поддерева узла %1, предшественник %1")},
                {AncestorFound,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Последний раз путь свернул вправо у узла %2: он последний "
                                   "кандидат, %2 — предшественник %1")},
                {NoAncestor,
                 QT_TRANSLATE_NOOP("Explanation", "Путь ни разу не свернул вправо, кандидата нет: "
                                                  "ключей меньше %1 в дереве нет")},
                {EmptyTree,
                 QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: ключей меньше %1 в нём нет")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Предшественник %1: %3")},
        .hint =
            QT_TRANSLATE_NOOP("Explanation", "Предшественник ключа — предыдущий перед ним "
                                             "ключ дерева. Введите ключ и нажмите «Далее»: поиск "
                                             "начнётся с корня; самого ключа в дереве может и "
                                             "не быть"),
        .task = QT_TRANSLATE_NOOP("Practice", "найдите ключ, предыдущий перед %1"),
        .practiceReasons = SearchReasons::ForTheKey({
            {{GoLeftToEmpty, EqualUp},
             Mistake::NotBeyond,
             QT_TRANSLATE_NOOP(
                 "Practice",
                 "Нет: предшественник %1 — наибольший ключ меньше %1, а %4 не меньше %1")},
            {{GoLeftToEmpty, EqualUp},
             Mistake::Farther,
             QT_TRANSLATE_NOOP("Practice", "Нет: %4 < %1, но ключ %3 ближе: %4 < %3 < %1, а "
                                           "предшественник — наибольший ключ меньше %1")},
            {{GoLeftToEmpty, EqualUp},
             Mistake::Any,
             QT_TRANSLATE_NOOP(
                 "Practice", "Нет: ниже по пути ключей меньше %1 нет, поэтому предшественник %1 — "
                             "ближайший к %1 узел на пути, где путь свернул вправо: %3")},
            {{EqualDown}, Mistake::Deeper, SearchReasons::DownOneLevel},
            {{EqualDown}, Mistake::Again, SearchReasons::PassedAlready},
            {{EqualDown},
             Mistake::OffLeft,
             QT_TRANSLATE_NOOP(
                 "Practice",
                 "Нет: предшественник %1 — в левом поддереве узла %2, а узел %4 не в нём")},
            {{EqualDown},
             Mistake::OffRight,
             QT_TRANSLATE_NOOP(
                 "Practice",
                 "Нет: предшественник %1 — в левом поддереве узла %2, а узел %4 не в нём")},
            {{EqualDown},
             Mistake::OffAtKey,
             QT_TRANSLATE_NOOP(
                 "Practice",
                 "Нет: предшественник %1 — в левом поддереве узла %2, а узел %4 не в нём")},
            {{EqualDown},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: у узла %2 есть левое поддерево, и предшественник %1 — "
                               "наибольший ключ в нём, поэтому путь идёт к его корню %3")},
            {{GreatestOn}, Mistake::Deeper, SearchReasons::DownOneLevel},
            {{GreatestOn}, Mistake::Again, SearchReasons::DescentPassedAlready},
            {{GreatestOn}, Mistake::OffRight, SearchReasons::LargerOnTheRight},
            {{GreatestOn}, Mistake::OffLeft, SearchReasons::RuledOutLeft},
            {{GreatestOn},
             Mistake::OffAtKey,
             QT_TRANSLATE_NOOP("Practice", "Нет: узел %4 — в правом поддереве узла %1: его ключ "
                                           "больше %1, а предшественник меньше %1")},
            {{GreatestOn}, Mistake::Any, SearchReasons::DownToLargest},
        }),
    };
    // ForTheKey runs once, while the static row is being initialized, and its reasons stand before
    // the ones listed here. GreatestOn needs more reasons than a plain maximum search does,
    // because the path to it may also have turned left earlier (RuledOutLeft) or the choice may
    // lie in the right subtree of the key's own node, whose keys are all greater than %1
    // (OffAtKey).
    return row;
}
