/*
 * Describes deletion from the search tree as two operation rows: in one the predecessor takes the
 * place of a node with two children, in the other the successor does. deleteRow fills the fields
 * both share, while pseudocodeWith and sentencesWith put the common cases first and append the
 * variant's own. StepEvent values tie the parts together, as pseudocode lines, sentences and
 * practice reasons are all listed by event, so an event that only one variant uses needs its
 * entries in that variant's lists. Running a row hands the key to SearchTree::DeleteKey with the
 * replacement rule its texts describe.
 */
#include "Operation.h"
#include "SearchReasons.h"
#include "SearchTree.h"

#include <initializer_list>

// Deleting by the predecessor and by the successor share the search for the node and the
// cases of no child and of one; they differ in the node with two children.

namespace {

using enum StepEvent;

// The pseudocode, the lines for two children last. A search that meets an empty link ends in
// the step that goes there: line 1.
std::vector<CodeLine> pseudocodeWith(std::initializer_list<CodeLine> twoChildren)
{
    std::vector<CodeLine> lines{
        {QT_TRANSLATE_NOOP("Explanation", "Удалить(ссылка, ключ):"), {}},
        {QT_TRANSLATE_NOOP("Explanation", "  если ссылка пуста: ключа нет, стоп"),
         {GoLeftToEmpty, GoRightToEmpty, EmptyTree}},
        {QT_TRANSLATE_NOOP("Explanation",
                           "  иначе если ключ < ключа узла: Удалить(левая ссылка, ключ)"),
         {GoLeft}},
        {QT_TRANSLATE_NOOP("Explanation",
                           "  иначе если ключ > ключа узла: Удалить(правая ссылка, ключ)"),
         {GoRight}},
        {QT_TRANSLATE_NOOP("Explanation", "  иначе узел найден:"),
         {DeleteLeaf, DeleteOnlyLeft, DeleteOnlyRight, DeleteTwoChildren}},
        {QT_TRANSLATE_NOOP("Explanation", "    если нет правого потомка: ссылка := левый потомок"),
         {UnlinkedLeaf, UnlinkedLastNode, UnlinkedByLeft}},
        {QT_TRANSLATE_NOOP("Explanation",
                           "    иначе если нет левого потомка: ссылка := правый потомок"),
         {UnlinkedByRight}},
    };
    lines.insert(lines.end(), twoChildren);
    return lines;
}

// The sentences, with those for two children.
std::vector<StepSentence> sentencesWith(std::initializer_list<StepSentence> twoChildren)
{
    // In these texts %1 is the key to delete and %2 the key of the node it is compared with. %3 is
    // the only child or, in Replaced, the key that moves up, and %5 is the node whose link
    // changes. Deleting 20 where 50 has no left child gives GoLeftToEmpty: 20 < 50, and the left
    // subtree is empty. Replaced can be shared because it names neither rule: a leaf that gives
    // its key away leaves nothing to lift, whichever side it came from.
    std::vector<StepSentence> sentences{
        {GoLeft,
         QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 < %2, значит, %1 может быть только в "
                                          "левом поддереве узла %2; переходим в него")},
        {GoRight,
         QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 > %2, значит, %1 может быть только в "
                                          "правом поддереве узла %2; переходим в него")},
        {GoLeftToEmpty,
         QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 < %2, значит, %1 может быть только в "
                                          "левом поддереве узла %2, а оно пусто: ключа %1 в "
                                          "дереве нет, удалять нечего")},
        {GoRightToEmpty,
         QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 > %2, значит, %1 может быть только в "
                                          "правом поддереве узла %2, а оно пусто: ключа %1 в "
                                          "дереве нет, удалять нечего")},
        {EmptyTree,
         QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: ключа %1 в нём нет, удалять нечего")},
        {DeleteLeaf,
         QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 = %2, узел найден; это лист, потомков у "
                                          "него нет")},
        {DeleteOnlyLeft, QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 = %2, узел найден; у "
                                                          "него только левый потомок, %3")},
        {DeleteOnlyRight, QT_TRANSLATE_NOOP("Explanation", "Удаляем %1: %1 = %2, узел найден; у "
                                                           "него только правый потомок, %3")},
        {UnlinkedLeaf,
         QT_TRANSLATE_NOOP("Explanation", "Лист %1 удалён: ссылка узла %5 на него теперь пуста")},
        {UnlinkedLastNode,
         QT_TRANSLATE_NOOP("Explanation",
                           "Узел %1, единственный в дереве, удалён: дерево теперь пусто")},
        {UnlinkedByLeft,
         QT_TRANSLATE_NOOP("Explanation", "Узел %1 удалён: его место занял левый потомок %3")},
        {UnlinkedByRight,
         QT_TRANSLATE_NOOP("Explanation", "Узел %1 удалён: его место занял правый потомок %3")},
        {Replaced, QT_TRANSLATE_NOOP("Explanation", "Ключ %3 перенесён в узел, где был %1, а "
                                                    "прежний узел %3, лист, удалён")},
    };
    // DeleteTwoChildren has its pseudocode line in the shared part but its sentence here, since
    // the wording says which subtree the replacement comes from. A variant also brings four
    // sentences for the search of the replacement and two for lifting the child that node leaves
    // behind.
    sentences.insert(sentences.end(), twoChildren);
    return sentences;
}

// `replacement` are the practice reasons of the question which node replaces the deleted one.
OperationRow deleteRow(void (*run)(SearchTree &, std::int32_t), std::vector<CodeLine> pseudocode,
                       std::vector<StepSentence> sentences,
                       std::initializer_list<PracticeReason> replacement)
{
    // Both rows get the same name, caption, file name and choice item, so these cannot tell them
    // apart; only run and the texts differ. Designated initialisers must follow the order in which
    // OperationRow declares its fields. QT_TRANSLATE_NOOP only marks a literal for extraction and
    // leaves the source text in the row, so the lookup at display time has to use the same
    // context: "Explanation", "TForm1", "LessonNames" or "Practice". The vectors are the
    // function's own copies and can be moved; `replacement` merely refers to the caller's array,
    // which is gone once the row is built.
    return {
        .name = "delete",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Удалить"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "удаление"),
        .choiceItem = 1,
        .menuGroup = 0,
        .takesKey = true,
        .changesTree = true,
        .writesWalkLine = false,
        .walkCaption = nullptr,
        .comparesKeys = true,
        .showsIntervals = true,
        .showsQueue = false,
        .run = run,
        .pseudocode = std::move(pseudocode),
        .sentences = std::move(sentences),
        .result = {QT_TRANSLATE_NOOP("Explanation", "Ключ %1 удалён из дерева")},
        .hint = QT_TRANSLATE_NOOP("Explanation",
                                  "Введите ключ и нажмите «Далее»: операция начнётся с корня"),
        .task = QT_TRANSLATE_NOOP("Practice", "удалите ключ %1"),
        .practiceReasons = SearchReasons::ForTheKey(replacement),
    };
}

} // namespace

// Take 50 with children 30 and 70, where 30 has 20 and 40. Deleting 50 starts at P = 30, which has
// a right child (PredecessorFirst), and ends at 40, which has none (PredecessorFound); 40 moves up
// and its leaf goes (Replaced). Had 40 a left child 35, that would become the right child of 30:
// ReplacedLiftingLeft. Had 30 no right child, 30 itself would move up and 20 become the left child
// of the refilled node: PredecessorFirstFound, then ReplacedFirstLiftingLeft.
const OperationRow &DeleteRow()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. In the practice reasons %3 is the right replacement and %4 the node picked instead.
    // With 50 to delete and 40 its predecessor, picking 30 fits Farther, as the left subtree holds
    // a greater key. The reasons leave out PredecessorFirstFound and PredecessorFound, because by
    // then the sentence has already named the answer.
    static const OperationRow row = deleteRow(
        [](SearchTree &tree, std::int32_t key) {
            // The root's link goes in, not the node it holds as in the search: the algorithm
            // assigns to links, and deleting the only node has to leave the tree empty. As run is
            // a plain function pointer, the lambda cannot capture anything.
            tree.DeleteKey(key, tree.Root, Replacement::Predecessor);
        },
        pseudocodeWith({
            {QT_TRANSLATE_NOOP("Explanation", "    иначе (два потомка): P := левый потомок узла"),
             {PredecessorFirst, PredecessorFirstFound}},
            {QT_TRANSLATE_NOOP("Explanation",
                               "      пока у P есть правый потомок: P := правый потомок P"),
             {PredecessorOn, PredecessorFound}},
            {QT_TRANSLATE_NOOP("Explanation",
                               "      ключ узла := ключ P; ссылка на P := левый потомок P"),
             {Replaced, ReplacedLiftingLeft, ReplacedFirstLiftingLeft}},
        }),
        sentencesWith({
            // The predecessor is named only once its search reaches it.
            {DeleteTwoChildren,
             QT_TRANSLATE_NOOP("Explanation",
                               "Удаляем %1: %1 = %2, узел найден. У него два потомка, поэтому его "
                               "место займёт наибольший ключ его левого поддерева — "
                               "предшественник %1; ищем его")},
            {PredecessorFirst,
             QT_TRANSLATE_NOOP("Explanation",
                               "Начинаем с левого потомка узла %1: P = %2. У узла %2 есть правый "
                               "потомок %3, его ключ больше: переходим к нему")},
            {PredecessorOn, QT_TRANSLATE_NOOP("Explanation", "У узла %2 есть правый потомок %3, "
                                                             "его ключ больше: переходим к нему")},
            {PredecessorFirstFound,
             QT_TRANSLATE_NOOP("Explanation",
                               "Начинаем с левого потомка узла %1: P = %2. Правого потомка у узла "
                               "%2 нет, значит, %2 — наибольший ключ левого поддерева, "
                               "предшественник %1")},
            {PredecessorFound,
             QT_TRANSLATE_NOOP("Explanation",
                               "У узла %2 нет правого потомка, значит, %2 — наибольший ключ "
                               "левого поддерева узла %1, предшественник %1")},
            {ReplacedLiftingLeft,
             QT_TRANSLATE_NOOP("Explanation",
                               "Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а "
                               "его левый потомок %4 стал правым потомком узла %5")},
            {ReplacedFirstLiftingLeft,
             QT_TRANSLATE_NOOP("Explanation",
                               "Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а "
                               "его левый потомок %4 стал левым потомком этого узла")},
        }),
        // Asked from the node to delete, or again from a step of the search after «Назад».
        {
            {{DeleteTwoChildren, PredecessorFirst, PredecessorOn},
             Mistake::OtherRule,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: %4 — преемник %1, он занял бы место узла при замене на "
                               "преемника (её можно выбрать в меню «Действие»). Здесь действует "
                               "замена на предшественника — наибольший ключ левого поддерева, %3")},
            {{DeleteTwoChildren, PredecessorFirst, PredecessorOn},
             Mistake::Again,
             QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 сам удаляется, а его место займёт "
                                           "наибольший ключ левого поддерева, %3")},
            {{DeleteTwoChildren, PredecessorFirst, PredecessorOn},
             Mistake::Outside,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: узел %4 — вне поддеревьев узла %1, а замена на "
                               "предшественника берёт наибольший ключ его левого поддерева, %3")},
            {{DeleteTwoChildren, PredecessorFirst, PredecessorOn},
             Mistake::NotBeyond,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: %4 > %1, а при замене на предшественника место узла займёт "
                               "ключ меньше %1 — наибольший ключ левого поддерева, %3")},
            {{DeleteTwoChildren, PredecessorFirst, PredecessorOn},
             Mistake::Farther,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: в левом поддереве есть ключ больше %4 — %3, а при замене на "
                               "предшественника место узла займёт наибольший из них")},
            {{DeleteTwoChildren, PredecessorFirst, PredecessorOn},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 заменит его предшественник — наибольший "
                                           "ключ левого поддерева, %3")},
        });
    return row;
}

// The mirror image of the predecessor row. Take 50 with children 30 and 70, where 70 has 60 and
// 80. Deleting 50 starts at S = 70, which has a left child (SuccessorFirst), and ends at 60, which
// has none (SuccessorFound), so 60 moves up. A right child 65 of 60 would become the left child of
// 70: ReplacedLiftingRight. Without 60, 70 itself would move up and 80 become the right child of
// the refilled node: ReplacedFirstLiftingRight.
const OperationRow &DeleteBySuccessorRow()
{
    // The comparisons in the reasons turn round with the rule: NotBeyond now means a picked key
    // smaller than the deleted one, and Farther a key of the right subtree that is not its
    // smallest. A change to the wording or events of one row usually needs its mirror in the
    // other.
    static const OperationRow row = deleteRow(
        [](SearchTree &tree, std::int32_t key) {
            // The rule must match the lists below: they have entries for the Successor events
            // only, so the predecessor's search steps would find neither a line nor a sentence
            // here.
            tree.DeleteKey(key, tree.Root, Replacement::Successor);
        },
        pseudocodeWith({
            {QT_TRANSLATE_NOOP("Explanation", "    иначе (два потомка): S := правый потомок узла"),
             {SuccessorFirst, SuccessorFirstFound}},
            {QT_TRANSLATE_NOOP("Explanation",
                               "      пока у S есть левый потомок: S := левый потомок S"),
             {SuccessorOn, SuccessorFound}},
            {QT_TRANSLATE_NOOP("Explanation",
                               "      ключ узла := ключ S; ссылка на S := правый потомок S"),
             {Replaced, ReplacedLiftingRight, ReplacedFirstLiftingRight}},
        }),
        sentencesWith({
            // The successor is named only once its search reaches it.
            {DeleteTwoChildren,
             QT_TRANSLATE_NOOP("Explanation",
                               "Удаляем %1: %1 = %2, узел найден. У него два потомка, поэтому его "
                               "место займёт наименьший ключ его правого поддерева — преемник "
                               "%1; ищем его")},
            {SuccessorFirst,
             QT_TRANSLATE_NOOP("Explanation",
                               "Начинаем с правого потомка узла %1: S = %2. У узла %2 есть левый "
                               "потомок %3, его ключ меньше: переходим к нему")},
            {SuccessorOn, QT_TRANSLATE_NOOP("Explanation", "У узла %2 есть левый потомок %3, его "
                                                           "ключ меньше: переходим к нему")},
            {SuccessorFirstFound,
             QT_TRANSLATE_NOOP("Explanation",
                               "Начинаем с правого потомка узла %1: S = %2. Левого потомка у узла "
                               "%2 нет, значит, %2 — наименьший ключ правого поддерева, преемник "
                               "%1")},
            {SuccessorFound,
             QT_TRANSLATE_NOOP("Explanation",
                               "У узла %2 нет левого потомка, значит, %2 — наименьший ключ "
                               "правого поддерева узла %1, преемник %1")},
            {ReplacedLiftingRight,
             QT_TRANSLATE_NOOP("Explanation",
                               "Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а "
                               "его правый потомок %4 стал левым потомком узла %5")},
            {ReplacedFirstLiftingRight,
             QT_TRANSLATE_NOOP("Explanation",
                               "Ключ %3 перенесён в узел, где был %1. Прежний узел %3 удалён, а "
                               "его правый потомок %4 стал правым потомком этого узла")},
        }),
        {
            {{DeleteTwoChildren, SuccessorFirst, SuccessorOn},
             Mistake::OtherRule,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: %4 — предшественник %1, он занял бы место узла при замене на "
                               "предшественника (её можно выбрать в меню «Действие»). Здесь "
                               "действует замена на преемника — наименьший ключ правого "
                               "поддерева, %3")},
            {{DeleteTwoChildren, SuccessorFirst, SuccessorOn},
             Mistake::Again,
             QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 сам удаляется, а его место займёт "
                                           "наименьший ключ правого поддерева, %3")},
            {{DeleteTwoChildren, SuccessorFirst, SuccessorOn},
             Mistake::Outside,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: узел %4 — вне поддеревьев узла %1, а замена на преемника "
                               "берёт наименьший ключ его правого поддерева, %3")},
            {{DeleteTwoChildren, SuccessorFirst, SuccessorOn},
             Mistake::NotBeyond,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: %4 < %1, а при замене на преемника место узла займёт ключ "
                               "больше %1 — наименьший ключ правого поддерева, %3")},
            {{DeleteTwoChildren, SuccessorFirst, SuccessorOn},
             Mistake::Farther,
             QT_TRANSLATE_NOOP("Practice",
                               "Нет: в правом поддереве есть ключ меньше %4 — %3, а при замене на "
                               "преемника место узла займёт наименьший из них")},
            {{DeleteTwoChildren, SuccessorFirst, SuccessorOn},
             Mistake::Any,
             QT_TRANSLATE_NOOP("Practice", "Нет: узел %1 заменит его преемник — наименьший ключ "
                                           "правого поддерева, %3")},
        });
    return row;
}
