/*
 * Describes the walk that visits a node after both its subtrees, as one constant row of texts,
 * flags and a call to WalkPostOrder from the root. The four PostVisited events are one and the
 * same action, the visit, told apart by which subtrees the node has, so they share a pseudocode
 * line but have a sentence each. The two recursive lines carry no event, since going down visits
 * nothing. The practice reasons explain a node chosen out of turn.
 */
#include "Operation.h"
#include "SearchTree.h"

// Builds the row on the first call and returns the same constant object afterwards. The texts in
// it are untranslated literals that QT_TRANSLATE_NOOP only marks for extraction, so a lookup needs
// the same context string as the mark.
const OperationRow &PostOrderWalkRow()
{
    using enum StepEvent;
    // Take root 50 with children 30 and 70, and 40 as the only child of 30, on the right. The
    // visits are 40 (PostVisitedLeaf), 30 (PostVisitedRightDone), 70 (PostVisitedLeaf) and 50
    // (PostVisitedBothDone). Choosing 50 first is SubtreeUnwalked; choosing 70 first leaves no
    // subtree unwalked, so the Any reason applies and names 40 as %3. Start stands beside the
    // visit events because the first choice comes before a visit has been made. The second result
    // text is for an empty tree.
    static const OperationRow row{
        .name = "postorder",
        .caption = QT_TRANSLATE_NOOP("TForm1", "Обратный обход"),
        .fileName = QT_TRANSLATE_NOOP("LessonNames", "обратный-обход"),
        .choiceItem = -1,
        .menuGroup = 1,
        .takesKey = false,
        .changesTree = false,
        .writesWalkLine = true,
        .walkCaption = QT_TRANSLATE_NOOP("TForm1", "Результат обратного обхода"),
        .comparesKeys = false,
        .showsIntervals = false,
        .showsQueue = false,
        .run = [](SearchTree &tree, std::int32_t) { tree.WalkPostOrder(tree.Root.get()); },
        .pseudocode =
            {
                {QT_TRANSLATE_NOOP("Explanation", "ОбратныйОбход(узел):"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  если узел пуст: вернуться"), {EmptyTree}},
                {QT_TRANSLATE_NOOP("Explanation", "  ОбратныйОбход(левый потомок)"), {}},
                {QT_TRANSLATE_NOOP("Explanation", "  ОбратныйОбход(правый потомок)"), {}},
                {QT_TRANSLATE_NOOP("Explanation",
                                   "  посетить узел: дописать его ключ в строку обхода"),
                 {PostVisitedLeaf, PostVisitedBothDone, PostVisitedLeftDone, PostVisitedRightDone}},
            },
        .sentences =
            {
                {PostVisitedLeaf,
                 QT_TRANSLATE_NOOP("Explanation", "У узла %2 нет поддеревьев: посещаем узел %2 и "
                                                  "дописываем его ключ в строку обхода")},
                {PostVisitedBothDone,
                 QT_TRANSLATE_NOOP("Explanation", "Оба поддерева узла %2 обойдены: посещаем узел "
                                                  "%2 и дописываем его ключ в строку обхода")},
                {PostVisitedLeftDone,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Левое поддерево узла %2 обойдено, правого у него нет: "
                                   "посещаем узел %2 и дописываем его ключ в строку обхода")},
                {PostVisitedRightDone,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Левого поддерева у узла %2 нет, правое обойдено: посещаем "
                                   "узел %2 и дописываем его ключ в строку обхода")},
                {EmptyTree,
                 QT_TRANSLATE_NOOP("Explanation",
                                   "Корень пуст: ОбратныйОбход(корень) сразу возвращается")},
            },
        .result = {QT_TRANSLATE_NOOP("Explanation", "Обход закончен: каждый узел выписан после "
                                                    "своих поддеревьев, корень — последним"),
                   QT_TRANSLATE_NOOP("Explanation", "Дерево пусто: обходить нечего")},
        .hint = QT_TRANSLATE_NOOP("Explanation", "Нажмите «Далее»: обход начнётся с корня, но "
                                                 "посетит его последним, после обоих поддеревьев"),
        .task = QT_TRANSLATE_NOOP("Practice", "выполните обратный обход дерева"),
        .practiceReasons =
            {{{Start, PostVisitedLeaf, PostVisitedBothDone, PostVisitedLeftDone,
               PostVisitedRightDone},
              Mistake::SubtreeUnwalked,
              QT_TRANSLATE_NOOP("Practice", "Нет: у узла %4 обойдены ещё не все поддеревья, а "
                                            "обратный обход посещает узел только после обоих")},
             {{Start, PostVisitedLeaf, PostVisitedBothDone, PostVisitedLeftDone,
               PostVisitedRightDone},
              Mistake::Any,
              QT_TRANSLATE_NOOP("Practice",
                                "Нет: обратный обход посещает узел только после обоих его "
                                "поддеревьев, поэтому следующим он посетит %3")}},
    };
    return row;
}
