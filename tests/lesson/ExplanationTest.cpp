/*
 * Checks, word for word, what Explain says about a lesson at each point of a run. A table of runs
 * feeds one parameterised test: it gives a Lesson a tree, a deletion rule, an action and a key,
 * presses Next once per expected step, compares the explanation with the row, then presses Back
 * until the tree before the run shows again. The separate tests below it cover what the table
 * leaves out: the comparison count, the hints outside a run, the queue of the level-order walk and
 * the form of the pseudocode. Small helpers build the Russian sentences that recur, so a row
 * spells out little more than what differs. Texts are compared as whole strings, so a change of
 * wording in the explanations has to be repeated here. Tests share constants but no Lesson, and
 * within a test the order counts: tree, action and key come before Next.
 */
#include "Explanation.h"

#include "Lesson.h"
#include "Operation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A step as the explanation shows it: the line carried out (-1 for none), the sentence and
// the interval of the place it is about.
struct Shown
{
    // An index into the operation's pseudocode, where 0 is the heading, so a step that carries out
    // a line has 1 or more. The start step has carried out nothing and shows -1.
    int line;
    std::string sentence;
    // Empty where a step points at no place in the tree: the visits of the walks, the start step,
    // and a search for a successor or predecessor that ends without a candidate.
    std::string interval;
    // EXPECT_EQ needs this operator. It compares the three fields in order, so a step matches only
    // if line, sentence and interval all agree.
    friend bool operator==(const Shown &, const Shown &) = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Shown. Without it a failed comparison would print the raw bytes of the object instead of the
// two texts to compare.
void PrintTo(const Shown &shown, std::ostream *out)
{
    *out << "line " << shown.line << ": " << shown.sentence << " | " << shown.interval;
}

// One row of the table: the input of a run and what it must show. Rows are brace-initialised by
// position, so the order of the fields is the order of the values in each row; a field put in the
// middle would shift the values after it, while one with a default at the end leaves the rows as
// they are.
struct RunCase
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires of generated names.
    const char *name;
    // The keys in the order they go into the tree, which settles its shape. The expected steps fit
    // a tree built by inserting them one after another: {3, 2, 1} is a chain of left children
    // under the root 3, and {5, 3, 4} puts 4 to the right of 3. An empty list stands for the empty
    // tree.
    std::vector<std::int32_t> tree;
    Operation action;
    // The key as typed text, not a number. Walks, minimum and maximum take no key and have an
    // empty string here, which the test still passes to the lesson.
    const char *key;
    // The run's steps, from the first after the start step; a run that records none ends on
    // its start step, which then shows what the run found.
    std::vector<Shown> steps;
    // Expected with the last step only; on the steps before it the test demands an empty result.
    std::string result;
    // Which neighbour replaces a deleted node that has two children. Rows that leave it out get
    // the predecessor; those that check the successor add it as a seventh value. It makes no
    // difference to the other operations' expected texts.
    Replacement deleteBy = Replacement::Predecessor;
};

// GoogleTest prints the parameter next to the test's name and in failures. The name is enough to
// find the row, whereas the default would be a dump of the object's bytes.
void PrintTo(const RunCase &run, std::ostream *out)
{
    *out << run.name;
}

// The tree most rows share, three full levels: 50 at the root, 30 and 70 under it, then the leaves
// 20, 40, 60 and 80. The sentences, intervals, comparison counts and queue texts that use it are
// worked out by hand from this shape, so changing or reordering its keys means working them out
// again.
const std::vector<std::int32_t> T = {50, 30, 70, 20, 40, 60, 80};

// The intervals' texts.
std::string Subtree(int key, const char *interval)
{
    // The interval is open and its bounds are the nearest ancestors on either side: in T the node
    // 60 is right of 50 and left of 70, hence (50; 70). The caller passes it ready-made, so the
    // test does not repeat the calculation it checks. After a deletion the bounds are those of the
    // new tree: with {50, 30, 20}, once 30 is gone, 20 hangs under 50 and shows (−∞; 50) instead
    // of (−∞; 30).
    return "Поддерево узла " + std::to_string(key) + ": ключи из интервала " + interval;
}
std::string EmptyLeft(int key, const char *interval)
{
    // The place is empty, so it is named by its parent, whose key is the upper bound. The node 40
    // of T lies in (30; 50), and the empty place on its left takes (30; 40): the search for 35
    // ends there in a tree where 40 is a leaf.
    return "Пустое левое поддерево узла " + std::to_string(key) + ": ключи из интервала " +
           interval;
}
std::string EmptyRight(int key, const char *interval)
{
    // The mirror case: the parent's key is the lower bound and the upper one is inherited. Right
    // of 40, which lies in (30; 50), comes (40; 50); right of 80, the greatest key of T, comes
    // (80; +∞), as no ancestor limits it from above.
    return "Пустое правое поддерево узла " + std::to_string(key) + ": ключи из интервала " +
           interval;
}
// An empty tree has no node to name the place by and no ancestor to bound it, so it has a sentence
// of its own with the whole number line. It is expected both for an operation that starts on an
// empty tree and after the last node has been deleted.
const std::string EmptyTree = "Пустое дерево: ключи из интервала (−∞; +∞)";
// The interval of whatever node stands at the root. Its minus is the typographic sign and not a
// hyphen; the texts are compared character by character, so the two are not interchangeable.
const char *const All = "(−∞; +∞)";

// The sentences of the walks' visits.
std::string PreOrderVisit(const std::string &why, int key)
{
    // The first part tells how the walk got here and so names the parent, while the key is that of
    // the node being visited: after "Обход спускается в левое поддерево узла 50" the key is 30.
    // The root has no parent to come from, which is why the rows write its sentence out in full.
    return why + ": посещаем его корень " + std::to_string(key) +
           " раньше его поддеревьев и дописываем ключ в строку обхода";
}
std::string PostOrderVisit(const std::string &why, int key)
{
    // Here the first part is about the visited node itself, because a post-order visit waits for
    // the node's own subtrees. The rows try its four forms: no subtrees, both walked, only a right
    // one, only a left one. The tree {5, 3, 4} gives three of them in a row: 4 is a leaf, 3 has
    // only a right child and 5 only a left one.
    return why + ": посещаем узел " + std::to_string(key) +
           " и дописываем его ключ в строку обхода";
}
std::string LevelOrderVisit(int key, const std::string &children)
{
    // The closing clause says who joins the queue. It depends on which children exist, so the
    // caller supplies it: both with the left one first, a single left or right child, or
    // NoChildren for a leaf.
    return "Берём из очереди узел " + std::to_string(key) +
           ", посещаем его и дописываем его ключ в строку обхода; " + children;
}
// The clause for a leaf: its visit takes one node from the queue and adds none, so the queue gets
// shorter by one.
const std::string NoChildren = "потомков у него нет, в очередь никто не встаёт";

// The two-children step of a deletion by the successor.
std::string BySuccessor(int key)
{
    // One number serves every slot of the sentence, since at this step the key looked for and the
    // key of the node found are equal: BySuccessor(50) reads "50 = 50" and ends with the successor
    // of 50, whose own key is not known yet.
    const std::string k = std::to_string(key);
    return "Удаляем " + k + ": " + k + " = " + k +
           ", узел найден. У него два потомка, поэтому его место займёт наименьший ключ его "
           "правого поддерева — преемник " +
           k + "; ищем его";
}

// Lines counted from 0, the pseudocode's heading.
const RunCase runs[] = {
    {"FindAtTheRoot",
     T,
     Operation::Find,
     "50",
     {{2, "Ищем 50: 50 = 50, ключ найден", Subtree(50, All)},
      {2, "Поиск окончен на узле 50: спускаться дальше не нужно", Subtree(50, All)}},
     "Ключ 50 найден, сравнений: 1"},
    {"FindAtALeaf",
     T,
     Operation::Find,
     "60",
     {{4,
       "Ищем 60: 60 > 50, значит, 60 может быть только в правом поддереве узла 50; переходим в "
       "него",
       Subtree(50, All)},
      {3,
       "Ищем 60: 60 < 70, значит, 60 может быть только в левом поддереве узла 70; переходим в "
       "него",
       Subtree(70, "(50; +∞)")},
      {2, "Ищем 60: 60 = 60, ключ найден", Subtree(60, "(50; 70)")},
      {2, "Поиск окончен на узле 60: спускаться дальше не нужно", Subtree(60, "(50; 70)")}},
     "Ключ 60 найден, сравнений: 3"},
    {"FindMissingLeft",
     {50, 30, 70, 20, 40},
     Operation::Find,
     "35",
     {{3,
       "Ищем 35: 35 < 50, значит, 35 может быть только в левом поддереве узла 50; переходим в "
       "него",
       Subtree(50, All)},
      {4,
       "Ищем 35: 35 > 30, значит, 35 может быть только в правом поддереве узла 30; переходим в "
       "него",
       Subtree(30, "(−∞; 50)")},
      {3,
       "Ищем 35: 35 < 40, значит, 35 может быть только в левом поддереве узла 40; переходим в "
       "него",
       Subtree(40, "(30; 50)")},
      {1, "Левое поддерево узла 40 пусто: ключа 35 в дереве нет, поиск окончен",
       EmptyLeft(40, "(30; 40)")}},
     "Искомый элемент не найден"},
    {"FindMissingRight",
     T,
     Operation::Find,
     "85",
     {{4,
       "Ищем 85: 85 > 50, значит, 85 может быть только в правом поддереве узла 50; переходим в "
       "него",
       Subtree(50, All)},
      {4,
       "Ищем 85: 85 > 70, значит, 85 может быть только в правом поддереве узла 70; переходим в "
       "него",
       Subtree(70, "(50; +∞)")},
      {4,
       "Ищем 85: 85 > 80, значит, 85 может быть только в правом поддереве узла 80; переходим в "
       "него",
       Subtree(80, "(70; +∞)")},
      {1, "Правое поддерево узла 80 пусто: ключа 85 в дереве нет, поиск окончен",
       EmptyRight(80, "(80; +∞)")}},
     "Искомый элемент не найден"},
    {"FindInAnEmptyTree",
     {},
     Operation::Find,
     "7",
     {{1, "Дерево пусто: ключа 7 в нём нет, поиск окончен", EmptyTree}},
     "Искомый элемент не найден"},
    {"InsertIntoAnEmptyTree",
     {},
     Operation::Insert,
     "10",
     {{1, "Дерево пусто: новый узел 10 становится корнем", Subtree(10, All)}},
     "Ключ 10 добавлен в дерево"},
    {"InsertALeftLeaf",
     {50},
     Operation::Insert,
     "7",
     {{3,
       "Добавляем 7: 7 < 50, значит, место ключа 7 — в левом поддереве узла 50; переходим в него",
       Subtree(50, All)},
      {1, "Левое поддерево узла 50 пусто: новый узел 7 становится левым потомком узла 50",
       Subtree(7, "(−∞; 50)")}},
     "Ключ 7 добавлен в дерево"},
    {"InsertARightLeaf",
     T,
     Operation::Insert,
     "45",
     {{3,
       "Добавляем 45: 45 < 50, значит, место ключа 45 — в левом поддереве узла 50; переходим в "
       "него",
       Subtree(50, All)},
      {4,
       "Добавляем 45: 45 > 30, значит, место ключа 45 — в правом поддереве узла 30; переходим в "
       "него",
       Subtree(30, "(−∞; 50)")},
      {4,
       "Добавляем 45: 45 > 40, значит, место ключа 45 — в правом поддереве узла 40; переходим в "
       "него",
       Subtree(40, "(30; 50)")},
      {1, "Правое поддерево узла 40 пусто: новый узел 45 становится правым потомком узла 40",
       Subtree(45, "(40; 50)")}},
     "Ключ 45 добавлен в дерево"},
    {"InsertADuplicate",
     T,
     Operation::Insert,
     "30",
     {{3,
       "Добавляем 30: 30 < 50, значит, место ключа 30 — в левом поддереве узла 50; переходим в "
       "него",
       Subtree(50, All)},
      {2, "Добавляем 30: 30 = 30, такой ключ в дереве уже есть, новый узел не добавляется",
       Subtree(30, "(−∞; 50)")}},
     "Элемент с данным ключом уже содержится в дереве"},
    {"DeleteALeaf",
     T,
     Operation::Delete,
     "20",
     {{2,
       "Удаляем 20: 20 < 50, значит, 20 может быть только в левом поддереве узла 50; переходим "
       "в него",
       Subtree(50, All)},
      {2,
       "Удаляем 20: 20 < 30, значит, 20 может быть только в левом поддереве узла 30; переходим "
       "в него",
       Subtree(30, "(−∞; 50)")},
      {4, "Удаляем 20: 20 = 20, узел найден; это лист, потомков у него нет",
       Subtree(20, "(−∞; 30)")},
      {5, "Лист 20 удалён: ссылка узла 30 на него теперь пуста", EmptyLeft(30, "(−∞; 30)")}},
     "Ключ 20 удалён из дерева"},
    {"DeleteWithOnlyALeftChild",
     {50, 30, 20},
     Operation::Delete,
     "30",
     {{2,
       "Удаляем 30: 30 < 50, значит, 30 может быть только в левом поддереве узла 50; переходим "
       "в него",
       Subtree(50, All)},
      {4, "Удаляем 30: 30 = 30, узел найден; у него только левый потомок, 20",
       Subtree(30, "(−∞; 50)")},
      {5, "Узел 30 удалён: его место занял левый потомок 20", Subtree(20, "(−∞; 50)")}},
     "Ключ 30 удалён из дерева"},
    {"DeleteWithOnlyARightChild",
     {50, 30, 40},
     Operation::Delete,
     "30",
     {{2,
       "Удаляем 30: 30 < 50, значит, 30 может быть только в левом поддереве узла 50; переходим "
       "в него",
       Subtree(50, All)},
      {4, "Удаляем 30: 30 = 30, узел найден; у него только правый потомок, 40",
       Subtree(30, "(−∞; 50)")},
      {6, "Узел 30 удалён: его место занял правый потомок 40", Subtree(40, "(−∞; 50)")}},
     "Ключ 30 удалён из дерева"},
    {"DeleteTheRoot",
     {50, 70, 60},
     Operation::Delete,
     "50",
     {{4, "Удаляем 50: 50 = 50, узел найден; у него только правый потомок, 70", Subtree(50, All)},
      {6, "Узел 50 удалён: его место занял правый потомок 70", Subtree(70, All)}},
     "Ключ 50 удалён из дерева"},
    {"DeleteTheLastNode",
     {20},
     Operation::Delete,
     "20",
     {{4, "Удаляем 20: 20 = 20, узел найден; это лист, потомков у него нет", Subtree(20, All)},
      {5, "Узел 20, единственный в дереве, удалён: дерево теперь пусто", EmptyTree}},
     "Ключ 20 удалён из дерева"},
    {"DeleteTwoChildrenPredecessorAtOnce",
     {50, 30, 70},
     Operation::Delete,
     "50",
     {{4,
       "Удаляем 50: 50 = 50, узел найден. У него два потомка, поэтому его место займёт наибольший "
       "ключ его левого поддерева — предшественник 50; ищем его",
       Subtree(50, All)},
      {7,
       "Начинаем с левого потомка узла 50: P = 30. Правого потомка у узла 30 нет, значит, 30 — "
       "наибольший ключ левого поддерева, предшественник 50",
       Subtree(30, "(−∞; 50)")},
      {9, "Ключ 30 перенесён в узел, где был 50, а прежний узел 30, лист, удалён",
       Subtree(30, All)}},
     "Ключ 50 удалён из дерева"},
    {"DeleteTwoChildrenPredecessorAtOnceWithALeftChild",
     {50, 30, 70, 20},
     Operation::Delete,
     "50",
     {{4,
       "Удаляем 50: 50 = 50, узел найден. У него два потомка, поэтому его место займёт наибольший "
       "ключ его левого поддерева — предшественник 50; ищем его",
       Subtree(50, All)},
      {7,
       "Начинаем с левого потомка узла 50: P = 30. Правого потомка у узла 30 нет, значит, 30 — "
       "наибольший ключ левого поддерева, предшественник 50",
       Subtree(30, "(−∞; 50)")},
      {9,
       "Ключ 30 перенесён в узел, где был 50. Прежний узел 30 удалён, а его левый потомок 20 "
       "стал левым потомком этого узла",
       Subtree(20, "(−∞; 30)")}},
     "Ключ 50 удалён из дерева"},
    // The left child 30 has a chain of right children: 40, then 45, a leaf.
    {"DeleteTwoChildrenPredecessorAfterADescent",
     {50, 30, 70, 20, 40, 45},
     Operation::Delete,
     "50",
     {{4,
       "Удаляем 50: 50 = 50, узел найден. У него два потомка, поэтому его место займёт наибольший "
       "ключ его левого поддерева — предшественник 50; ищем его",
       Subtree(50, All)},
      {7,
       "Начинаем с левого потомка узла 50: P = 30. У узла 30 есть правый потомок 40, его ключ "
       "больше: переходим к нему",
       Subtree(30, "(−∞; 50)")},
      {8, "У узла 40 есть правый потомок 45, его ключ больше: переходим к нему",
       Subtree(40, "(30; 50)")},
      {8,
       "У узла 45 нет правого потомка, значит, 45 — наибольший ключ левого поддерева узла 50, "
       "предшественник 50",
       Subtree(45, "(40; 50)")},
      {9, "Ключ 45 перенесён в узел, где был 50, а прежний узел 45, лист, удалён",
       Subtree(45, All)}},
     "Ключ 50 удалён из дерева"},
    // The predecessor 40 has a left child, 35, which takes its place as 30's right child.
    {"DeleteTwoChildrenPredecessorWithALeftChild",
     {50, 30, 20, 40, 35, 38, 70, 60},
     Operation::Delete,
     "50",
     {{4,
       "Удаляем 50: 50 = 50, узел найден. У него два потомка, поэтому его место займёт наибольший "
       "ключ его левого поддерева — предшественник 50; ищем его",
       Subtree(50, All)},
      {7,
       "Начинаем с левого потомка узла 50: P = 30. У узла 30 есть правый потомок 40, его ключ "
       "больше: переходим к нему",
       Subtree(30, "(−∞; 50)")},
      {8,
       "У узла 40 нет правого потомка, значит, 40 — наибольший ключ левого поддерева узла 50, "
       "предшественник 50",
       Subtree(40, "(30; 50)")},
      {9,
       "Ключ 40 перенесён в узел, где был 50. Прежний узел 40 удалён, а его левый потомок 35 "
       "стал правым потомком узла 30",
       Subtree(35, "(30; 40)")}},
     "Ключ 50 удалён из дерева"},
    {"DeleteAMissingKey",
     T,
     Operation::Delete,
     "45",
     {{2,
       "Удаляем 45: 45 < 50, значит, 45 может быть только в левом поддереве узла 50; переходим "
       "в него",
       Subtree(50, All)},
      {3,
       "Удаляем 45: 45 > 30, значит, 45 может быть только в правом поддереве узла 30; переходим "
       "в него",
       Subtree(30, "(−∞; 50)")},
      {1,
       "Удаляем 45: 45 > 40, значит, 45 может быть только в правом поддереве узла 40, а оно "
       "пусто: ключа 45 в дереве нет, удалять нечего",
       EmptyRight(40, "(40; 50)")}},
     "Удаляемый элемент в дереве не содержится"},
    {"DeleteInAnEmptyTree",
     {},
     Operation::Delete,
     "5",
     {{1, "Дерево пусто: ключа 5 в нём нет, удалять нечего", EmptyTree}},
     "Удаляемый элемент в дереве не содержится"},
    {"WalkAnEmptyTree",
     {},
     Operation::InOrderWalk,
     "",
     {{1, "Корень пуст: Обход(корень) сразу возвращается", ""}},
     "Дерево пусто: обходить нечего"},
    {"WalkOneNode",
     {5},
     Operation::InOrderWalk,
     "",
     {{3, "У узла 5 нет левого поддерева: посещаем узел 5 и дописываем его ключ в строку обхода",
       ""}},
     "Обход закончен: ключи выписаны по возрастанию"},
    {"WalkAFullTree",
     T,
     Operation::InOrderWalk,
     "",
     {{3, "У узла 20 нет левого поддерева: посещаем узел 20 и дописываем его ключ в строку обхода",
       ""},
      {3,
       "Левое поддерево узла 30 обойдено: посещаем узел 30 и дописываем его ключ в строку обхода",
       ""},
      {3, "У узла 40 нет левого поддерева: посещаем узел 40 и дописываем его ключ в строку обхода",
       ""},
      {3,
       "Левое поддерево узла 50 обойдено: посещаем узел 50 и дописываем его ключ в строку обхода",
       ""},
      {3, "У узла 60 нет левого поддерева: посещаем узел 60 и дописываем его ключ в строку обхода",
       ""},
      {3,
       "Левое поддерево узла 70 обойдено: посещаем узел 70 и дописываем его ключ в строку обхода",
       ""},
      {3, "У узла 80 нет левого поддерева: посещаем узел 80 и дописываем его ключ в строку обхода",
       ""}},
     "Обход закончен: ключи выписаны по возрастанию"},
    {"WalkAChain",
     {3, 2, 1},
     Operation::InOrderWalk,
     "",
     {{3, "У узла 1 нет левого поддерева: посещаем узел 1 и дописываем его ключ в строку обхода",
       ""},
      {3, "Левое поддерево узла 2 обойдено: посещаем узел 2 и дописываем его ключ в строку обхода",
       ""},
      {3, "Левое поддерево узла 3 обойдено: посещаем узел 3 и дописываем его ключ в строку обхода",
       ""}},
     "Обход закончен: ключи выписаны по возрастанию"},

    {"PreOrderWalk",
     T,
     Operation::PreOrderWalk,
     "",
     {{2,
       "Обход начинается с корня: посещаем узел 50 раньше его поддеревьев и дописываем его ключ в "
       "строку обхода",
       ""},
      {2, PreOrderVisit("Обход спускается в левое поддерево узла 50", 30), ""},
      {2, PreOrderVisit("Обход спускается в левое поддерево узла 30", 20), ""},
      {2, PreOrderVisit("Левое поддерево узла 30 обойдено, обход спускается в правое", 40), ""},
      {2, PreOrderVisit("Левое поддерево узла 50 обойдено, обход спускается в правое", 70), ""},
      {2, PreOrderVisit("Обход спускается в левое поддерево узла 70", 60), ""},
      {2, PreOrderVisit("Левое поддерево узла 70 обойдено, обход спускается в правое", 80), ""}},
     "Обход закончен: каждый узел выписан раньше своих поддеревьев"},
    {"PreOrderWalkPastAnEmptyLeftSubtree",
     {5, 8},
     Operation::PreOrderWalk,
     "",
     {{2,
       "Обход начинается с корня: посещаем узел 5 раньше его поддеревьев и дописываем его ключ в "
       "строку обхода",
       ""},
      {2, PreOrderVisit("Левого поддерева у узла 5 нет, обход спускается в правое", 8), ""}},
     "Обход закончен: каждый узел выписан раньше своих поддеревьев"},
    {"PreOrderWalkAnEmptyTree",
     {},
     Operation::PreOrderWalk,
     "",
     {{1, "Корень пуст: ПрямойОбход(корень) сразу возвращается", ""}},
     "Дерево пусто: обходить нечего"},
    {"PostOrderWalk",
     T,
     Operation::PostOrderWalk,
     "",
     {{4, PostOrderVisit("У узла 20 нет поддеревьев", 20), ""},
      {4, PostOrderVisit("У узла 40 нет поддеревьев", 40), ""},
      {4, PostOrderVisit("Оба поддерева узла 30 обойдены", 30), ""},
      {4, PostOrderVisit("У узла 60 нет поддеревьев", 60), ""},
      {4, PostOrderVisit("У узла 80 нет поддеревьев", 80), ""},
      {4, PostOrderVisit("Оба поддерева узла 70 обойдены", 70), ""},
      {4, PostOrderVisit("Оба поддерева узла 50 обойдены", 50), ""}},
     "Обход закончен: каждый узел выписан после своих поддеревьев, корень — последним"},
    {"PostOrderWalkOneSubtreeEach",
     {5, 3, 4},
     Operation::PostOrderWalk,
     "",
     {{4, PostOrderVisit("У узла 4 нет поддеревьев", 4), ""},
      {4, PostOrderVisit("Левого поддерева у узла 3 нет, правое обойдено", 3), ""},
      {4, PostOrderVisit("Левое поддерево узла 5 обойдено, правого у него нет", 5), ""}},
     "Обход закончен: каждый узел выписан после своих поддеревьев, корень — последним"},
    {"PostOrderWalkAnEmptyTree",
     {},
     Operation::PostOrderWalk,
     "",
     {{1, "Корень пуст: ОбратныйОбход(корень) сразу возвращается", ""}},
     "Дерево пусто: обходить нечего"},
    {"LevelOrderWalk",
     T,
     Operation::LevelOrderWalk,
     "",
     {{5, LevelOrderVisit(50, "его потомки 30 и 70 встают в конец очереди"), ""},
      {5, LevelOrderVisit(30, "его потомки 20 и 40 встают в конец очереди"), ""},
      {5, LevelOrderVisit(70, "его потомки 60 и 80 встают в конец очереди"), ""},
      {5, LevelOrderVisit(20, NoChildren), ""},
      {5, LevelOrderVisit(40, NoChildren), ""},
      {5, LevelOrderVisit(60, NoChildren), ""},
      {5, LevelOrderVisit(80, NoChildren), ""}},
     "Обход закончен: ключи выписаны по уровням, каждый уровень слева направо"},
    {"LevelOrderWalkOneChildEach",
     {5, 3, 4, 8, 7},
     Operation::LevelOrderWalk,
     "",
     {{5, LevelOrderVisit(5, "его потомки 3 и 8 встают в конец очереди"), ""},
      {5, LevelOrderVisit(3, "его правый потомок 4 встаёт в конец очереди"), ""},
      {5, LevelOrderVisit(8, "его левый потомок 7 встаёт в конец очереди"), ""},
      {5, LevelOrderVisit(4, NoChildren), ""},
      {5, LevelOrderVisit(7, NoChildren), ""}},
     "Обход закончен: ключи выписаны по уровням, каждый уровень слева направо"},
    {"LevelOrderWalkAnEmptyTree",
     {},
     Operation::LevelOrderWalk,
     "",
     {{1, "Корень пуст: ОбходВШирину(корень) сразу возвращается", ""}},
     "Дерево пусто: обходить нечего"},
    {"Minimum",
     T,
     Operation::Minimum,
     "",
     {{2, "У узла 50 есть левый потомок 30, его ключ меньше: переходим к нему", Subtree(50, All)},
      {2, "У узла 30 есть левый потомок 20, его ключ меньше: переходим к нему",
       Subtree(30, "(−∞; 50)")},
      {3, "У узла 20 нет левого потомка: ключей меньше 20 в дереве нет, 20 — минимум",
       Subtree(20, "(−∞; 30)")}},
     "Минимум дерева: 20"},
    {"Maximum",
     T,
     Operation::Maximum,
     "",
     {{2, "У узла 50 есть правый потомок 70, его ключ больше: переходим к нему", Subtree(50, All)},
      {2, "У узла 70 есть правый потомок 80, его ключ больше: переходим к нему",
       Subtree(70, "(50; +∞)")},
      {3, "У узла 80 нет правого потомка: ключей больше 80 в дереве нет, 80 — максимум",
       Subtree(80, "(70; +∞)")}},
     "Максимум дерева: 80"},
    {"MinimumOfAnEmptyTree",
     {},
     Operation::Minimum,
     "",
     {{1, "Дерево пусто: минимума в нём нет", EmptyTree}},
     "Дерево пусто"},
    {"MaximumOfAnEmptyTree",
     {},
     Operation::Maximum,
     "",
     {{1, "Дерево пусто: максимума в нём нет", EmptyTree}},
     "Дерево пусто"},
    // No right subtree: the answer is where the path last turned left.
    {"SuccessorUpToAnAncestor",
     T,
     Operation::Successor,
     "40",
     {{4,
       "Ищем преемника 40: 40 < 50, значит, 50 — новый кандидат; ключи между 40 и 50 могут "
       "быть только в левом поддереве узла 50, переходим в него",
       Subtree(50, All)},
      {5,
       "Ищем преемника 40: 40 > 30, значит, узел 30 и всё его левое поддерево меньше 40; "
       "переходим в правое поддерево узла 30",
       Subtree(30, "(−∞; 50)")},
      {6,
       "Ищем преемника 40: 40 = 40, ключ найден. Правого поддерева у узла 40 нет, значит, "
       "преемник — последний кандидат, ближайший предок, у которого путь свернул влево",
       Subtree(40, "(30; 50)")},
      {8, "Последний раз путь свернул влево у узла 50: он последний кандидат, 50 — преемник 40",
       Subtree(50, All)}},
     "Преемник 40: 50"},
    // A right subtree: the answer is its smallest key.
    {"SuccessorDownTheRightSubtree",
     T,
     Operation::Successor,
     "50",
     {{6,
       "Ищем преемника 50: 50 = 50, ключ найден. У узла 50 есть правое поддерево, преемник — "
       "наименьший ключ в нём; переходим к правому потомку 70",
       Subtree(50, All)},
      {7, "У узла 70 есть левый потомок 60, его ключ меньше: переходим к нему",
       Subtree(70, "(50; +∞)")},
      {7,
       "У узла 60 нет левого потомка: 60 — наименьший ключ правого поддерева узла 50, преемник "
       "50",
       Subtree(60, "(50; 70)")}},
     "Преемник 50: 60"},
    // The empty place where the key would be lies between it and the answer.
    {"SuccessorOfAMissingKey",
     T,
     Operation::Successor,
     "45",
     {{4,
       "Ищем преемника 45: 45 < 50, значит, 50 — новый кандидат; ключи между 45 и 50 могут "
       "быть только в левом поддереве узла 50, переходим в него",
       Subtree(50, All)},
      {5,
       "Ищем преемника 45: 45 > 30, значит, узел 30 и всё его левое поддерево меньше 45; "
       "переходим в правое поддерево узла 30",
       Subtree(30, "(−∞; 50)")},
      {5,
       "Ищем преемника 45: 45 > 40, а правое поддерево узла 40 пусто: ключа 45 в дереве нет, "
       "ответ — последний кандидат",
       EmptyRight(40, "(40; 50)")},
      {8, "Последний раз путь свернул влево у узла 50: он последний кандидат, 50 — преемник 45",
       Subtree(50, All)}},
     "Преемник 45: 50"},
    {"SuccessorOfTheGreatestKey",
     T,
     Operation::Successor,
     "80",
     {{5,
       "Ищем преемника 80: 80 > 50, значит, узел 50 и всё его левое поддерево меньше 80; "
       "переходим в правое поддерево узла 50",
       Subtree(50, All)},
      {5,
       "Ищем преемника 80: 80 > 70, значит, узел 70 и всё его левое поддерево меньше 80; "
       "переходим в правое поддерево узла 70",
       Subtree(70, "(50; +∞)")},
      {6,
       "Ищем преемника 80: 80 = 80, ключ найден. Правого поддерева у узла 80 нет, значит, "
       "преемник — последний кандидат, ближайший предок, у которого путь свернул влево",
       Subtree(80, "(70; +∞)")},
      {8, "Путь ни разу не свернул влево, кандидата нет: ключей больше 80 в дереве нет", ""}},
     "Следующего ключа в дереве нет"},
    {"SuccessorInAnEmptyTree",
     {},
     Operation::Successor,
     "5",
     {{8, "Дерево пусто: ключей больше 5 в нём нет", EmptyTree}},
     "Дерево пусто"},
    {"PredecessorUpToAnAncestor",
     T,
     Operation::Predecessor,
     "60",
     {{4,
       "Ищем предшественника 60: 60 > 50, значит, 50 — новый кандидат; ключи между 50 и 60 "
       "могут быть только в правом поддереве узла 50, переходим в него",
       Subtree(50, All)},
      {5,
       "Ищем предшественника 60: 60 < 70, значит, узел 70 и всё его правое поддерево больше "
       "60; переходим в левое поддерево узла 70",
       Subtree(70, "(50; +∞)")},
      {6,
       "Ищем предшественника 60: 60 = 60, ключ найден. Левого поддерева у узла 60 нет, значит, "
       "предшественник — последний кандидат, ближайший предок, у которого путь свернул вправо",
       Subtree(60, "(50; 70)")},
      {8,
       "Последний раз путь свернул вправо у узла 50: он последний кандидат, 50 — предшественник "
       "60",
       Subtree(50, All)}},
     "Предшественник 60: 50"},
    {"PredecessorDownTheLeftSubtree",
     T,
     Operation::Predecessor,
     "50",
     {{6,
       "Ищем предшественника 50: 50 = 50, ключ найден. У узла 50 есть левое поддерево, "
       "предшественник — наибольший ключ в нём; переходим к левому потомку 30",
       Subtree(50, All)},
      {7, "У узла 30 есть правый потомок 40, его ключ больше: переходим к нему",
       Subtree(30, "(−∞; 50)")},
      {7,
       "У узла 40 нет правого потомка: 40 — наибольший ключ левого поддерева узла 50, "
       "предшественник 50",
       Subtree(40, "(30; 50)")}},
     "Предшественник 50: 40"},
    {"PredecessorOfTheSmallestKey",
     T,
     Operation::Predecessor,
     "20",
     {{5,
       "Ищем предшественника 20: 20 < 50, значит, узел 50 и всё его правое поддерево больше "
       "20; переходим в левое поддерево узла 50",
       Subtree(50, All)},
      {5,
       "Ищем предшественника 20: 20 < 30, значит, узел 30 и всё его правое поддерево больше "
       "20; переходим в левое поддерево узла 30",
       Subtree(30, "(−∞; 50)")},
      {6,
       "Ищем предшественника 20: 20 = 20, ключ найден. Левого поддерева у узла 20 нет, значит, "
       "предшественник — последний кандидат, ближайший предок, у которого путь свернул вправо",
       Subtree(20, "(−∞; 30)")},
      {8, "Путь ни разу не свернул вправо, кандидата нет: ключей меньше 20 в дереве нет", ""}},
     "Предыдущего ключа в дереве нет"},
    {"PredecessorInAnEmptyTree",
     {},
     Operation::Predecessor,
     "5",
     {{8, "Дерево пусто: ключей меньше 5 в нём нет", EmptyTree}},
     "Дерево пусто"},
    // The successor 60 is a leaf, the left child of the deleted node's right child.
    {"DeleteBySuccessor",
     {50, 30, 20, 40, 35, 38, 70, 60},
     Operation::Delete,
     "50",
     {{4, BySuccessor(50), Subtree(50, All)},
      {7,
       "Начинаем с правого потомка узла 50: S = 70. У узла 70 есть левый потомок 60, его ключ "
       "меньше: переходим к нему",
       Subtree(70, "(50; +∞)")},
      {8,
       "У узла 60 нет левого потомка, значит, 60 — наименьший ключ правого поддерева узла 50, "
       "преемник 50",
       Subtree(60, "(50; 70)")},
      {9, "Ключ 60 перенесён в узел, где был 50, а прежний узел 60, лист, удалён",
       Subtree(60, All)}},
     "Ключ 50 удалён из дерева",
     Replacement::Successor},
    // The successor 60 has a right child, 65, which takes its place as 70's left child.
    {"DeleteBySuccessorWithARightChild",
     {50, 30, 70, 60, 65, 80},
     Operation::Delete,
     "50",
     {{4, BySuccessor(50), Subtree(50, All)},
      {7,
       "Начинаем с правого потомка узла 50: S = 70. У узла 70 есть левый потомок 60, его ключ "
       "меньше: переходим к нему",
       Subtree(70, "(50; +∞)")},
      {8,
       "У узла 60 нет левого потомка, значит, 60 — наименьший ключ правого поддерева узла 50, "
       "преемник 50",
       Subtree(60, "(50; 70)")},
      {9,
       "Ключ 60 перенесён в узел, где был 50. Прежний узел 60 удалён, а его правый потомок 65 "
       "стал левым потомком узла 70",
       Subtree(65, "(60; 70)")}},
     "Ключ 50 удалён из дерева",
     Replacement::Successor},
    // The successor is the right child itself; its right child takes its place.
    {"DeleteBySuccessorTheRightChild",
     {50, 30, 70, 80},
     Operation::Delete,
     "50",
     {{4, BySuccessor(50), Subtree(50, All)},
      {7,
       "Начинаем с правого потомка узла 50: S = 70. Левого потомка у узла 70 нет, значит, 70 — "
       "наименьший ключ правого поддерева, преемник 50",
       Subtree(70, "(50; +∞)")},
      {9,
       "Ключ 70 перенесён в узел, где был 50. Прежний узел 70 удалён, а его правый потомок 80 "
       "стал правым потомком этого узла",
       Subtree(80, "(70; +∞)")}},
     "Ключ 50 удалён из дерева",
     Replacement::Successor},
};

// GoogleTest builds a new fixture object for each row, so a run starts from a fresh Lesson and
// neither the tree, the key nor the history of one row reaches the next.
class ExplainedRun : public testing::TestWithParam<RunCase>
{
protected:
    Lesson lesson;

    // Reduces an explanation to the three fields a row describes, so one EXPECT_EQ covers them and
    // a failure prints them together. The other fields do not belong to a single step's row and
    // are checked separately. Being const, it also shows that explaining a lesson needs no change
    // to it.
    Shown shown() const
    {
        const Explanation e = Explain(lesson);
        return {e.line, e.sentence, e.interval};
    }
};

// Forward through the run, then back to its start: every step explains itself the same way
// both ways, says something other than the step before it, and the result shows with the
// last step.
TEST_P(ExplainedRun, ExplainsEveryStepForwardAndBack)
{
    const RunCase &run = GetParam();
    lesson.CreateEmptyTree();
    // The lesson takes a function that yields the keys, so the test needs no file on disk. The
    // lambda returns a copy of the row's keys and leaves the table untouched.
    lesson.LoadTreeFile([&] { return run.tree; });
    // Set for every row, so that the expected sentences do not rest on the lesson's own default.
    // It has to come before the first Next, which already records the whole run.
    lesson.DeleteBy(run.deleteBy);
    lesson.ChooseAction(run.action);
    lesson.EditKey(run.key);
    const std::size_t n = run.steps.size();
    // Taken before the first Next, so that the first step too has to say something other than what
    // was on display before the run.
    std::string before = Explain(lesson).sentence;
    for (std::size_t i = 0; i < n; ++i) {
        // The first press both starts the run and moves past the start step to the first recorded
        // one, which is why steps[0] is expected straight after it. A run that records nothing has
        // nowhere to move and stays on its start step.
        lesson.Next();
        // Rows are indexed from 0, but the message counts from 1, like the progress text.
        EXPECT_EQ(shown(), run.steps[i]) << "forward, step " << i + 1;
        const Explanation e = Explain(lesson);
        // The history holds two entries more than the steps that count as progress. Finding 60 in
        // T has four steps, so StepCount() is 6 and recorded is 4; a run without steps has just
        // the two entries and gives 0.
        const int recorded = lesson.History().StepCount() - 2;
        // Checked on the first pass as well, so the whole run must be recorded by the first Next
        // and the total in the progress text is right from the start. ASSERT ends the test here,
        // because the expected progress below is built from this number. The cast keeps the
        // comparison between signed values.
        ASSERT_TRUE(recorded == int(n) || recorded == 0) << recorded << " steps recorded";
        // A run without recorded steps stays at number 0 and reads "Шаг 0 из 0", although the row
        // lists one entry for what its start step shows. With four recorded steps the first pass
        // expects "Шаг 1 из 4".
        const std::size_t number = recorded ? i + 1 : 0;
        EXPECT_EQ(e.progress, "Шаг " + std::to_string(number) + " из " + std::to_string(recorded));
        // The result must not show early: it is empty until the last step. A row with a single
        // entry expects it at once.
        EXPECT_EQ(e.result, i + 1 == n ? run.result : "") << "step " << i + 1;
        // Hints belong to the time before a run or after it is discarded, so during one there must
        // be none.
        EXPECT_EQ(e.hint, "");
        EXPECT_NE(e.sentence, before) << "step " << i + 1 << " says what the one before said";
        before = e.sentence;
    }
    // Two entries mean that recorded was 0, so the lesson has been on its start step all along and
    // the way back has nothing to check.
    if (lesson.History().StepCount() == 2)
        return; // no step to go back to
    // The lesson now stands on the last step, steps[n - 1], and each Back must show the one before
    // it. With n = 4 the counter goes 3, 2, 1 and the rows compared are steps[2], steps[1] and
    // steps[0]. The counter is unsigned, so n - 1 relies on a row having at least one step.
    for (std::size_t i = n - 1; i > 0; --i) {
        lesson.Back();
        EXPECT_EQ(shown(), run.steps[i - 1]) << "back, step " << i;
    }
    // One press more than the loop makes: it leaves the first step for the start step, which shows
    // the tree as it was before the operation.
    lesson.Back();
    // The wording depends on the tree before the run and not after it. Inserting 10 into an empty
    // tree ends with one node, yet the way back must end on the sentence for the empty tree.
    const std::string start = run.tree.empty()
                                  ? "Дерево перед началом операции пусто"
                                  : "Дерево перед началом операции: ни один узел ещё не рассмотрен";
    // The extra parentheses are for the preprocessor: braces do not protect commas, so without
    // them EXPECT_EQ would see more than two arguments.
    EXPECT_EQ(shown(), (Shown{-1, start, ""}));
    // Going back changes the number of the step but not the total. n can be used here, because
    // runs with nothing recorded have already returned and for the rest the recorded count equals
    // n.
    EXPECT_EQ(Explain(lesson).progress, "Шаг 0 из " + std::to_string(n));
}

// Makes one test per row. The lambda names it after the row instead of its index, so a failure
// points to its case and a filter can pick it by name.
INSTANTIATE_TEST_SUITE_P(Runs, ExplainedRun, testing::ValuesIn(runs),
                         [](const testing::TestParamInfo<RunCase> &row) { return row.param.name; });

// The count covers the key comparisons up to the step shown, not those of the whole run, and
// following links to a replacement node adds nothing to it.
TEST(Explanation, CountsTheComparisonsSoFar)
{
    Lesson lesson;
    lesson.CreateEmptyTree();
    lesson.LoadTreeFile([] { return T; });
    // The deletion rule is left at the lesson's default, as either one gives four steps with the
    // same counts here: the root is found, two nodes are looked at on the way to 40 or to 60, and
    // the key is moved.
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("50");
    // The key 50 is compared once, with the root. The next three steps look only at whether a
    // child exists and then move a key, so the count stays at 1.
    const char *const expected[] = {"Сравнений ключей: 1", "Сравнений ключей: 1",
                                    "Сравнений ключей: 1", "Сравнений ключей: 1"};
    for (const char *comparisons : expected) {
        lesson.Next();
        EXPECT_EQ(Explain(lesson).comparisons, comparisons);
    }
    // The same lesson goes on to a second run, whose count must start again at 1. Whichever of 40,
    // 50 or 60 is at the root by now, 80 still lies below it and 70, so finding it takes three
    // comparisons.
    lesson.ChooseAction(Operation::Find);
    lesson.EditKey("80");
    // The search compares 80 with the root, with 70 and with 80 itself. The fourth step only
    // announces that the search is over, so the count stays at 3.
    for (const char *comparisons : {"Сравнений ключей: 1", "Сравнений ключей: 2",
                                    "Сравнений ключей: 3", "Сравнений ключей: 3"}) {
        lesson.Next();
        EXPECT_EQ(Explain(lesson).comparisons, comparisons);
    }
    // A walk compares no keys: it shows no count.
    lesson.ChooseAction(Operation::InOrderWalk);
    lesson.Next();
    // An empty text is expected, not a count of zero, so the display can leave the line out for a
    // walk.
    EXPECT_EQ(Explain(lesson).comparisons, "");
}

// Before a run, and once the run is discarded, a hint says what to do next.
TEST(Explanation, HintsWhatToDoWhenThereIsNoRun)
{
    // One lesson is led through the states a user meets in turn: no tree, a tree without an
    // action, an action that waits for a key, an action that needs none, and a run whose key was
    // edited. Each hint depends on the calls before it, so the blocks cannot change places.
    Lesson lesson;
    EXPECT_EQ(Explain(lesson).hint, "Создайте пустое дерево или загрузите дерево из файла");
    // Pseudocode belongs to an action, and none has been chosen yet.
    EXPECT_TRUE(Explain(lesson).pseudocode.empty());

    lesson.CreateEmptyTree();
    EXPECT_EQ(Explain(lesson).hint,
              "Выберите действие: добавить, удалить или найти ключ, или обойти дерево");

    lesson.ChooseAction(Operation::Find);
    // The pseudocode appears as soon as the action is chosen, before any key or run, while the
    // line, sentence and progress stay blank because nothing has been carried out.
    Explanation e = Explain(lesson);
    EXPECT_EQ(e.hint, "Введите ключ и нажмите «Далее»: операция начнётся с корня");
    ASSERT_EQ(e.pseudocode.size(), 5u);
    EXPECT_EQ(e.pseudocode[0], "Найти(узел, ключ):");
    EXPECT_EQ(e.line, -1);
    EXPECT_EQ(e.sentence, "");
    EXPECT_EQ(e.progress, "");

    lesson.ChooseAction(Operation::InOrderWalk);
    // A walk takes no key, so its hint goes straight to the button. The tree is still empty here,
    // and the hint does not depend on that.
    EXPECT_EQ(Explain(lesson).hint, "Нажмите «Далее»: обход начнётся с корня и спустится по левым "
                                    "потомкам к узлу без левого поддерева");

    // An edit of the key discards the run: the step shown still explains itself, and the hint
    // says that the operation starts again.
    lesson.LoadTreeFile([] { return T; });
    lesson.ChooseAction(Operation::Insert);
    lesson.EditKey("45");
    // Two presses bring the insertion of 45 to its second step: first 45 < 50 at the root, then 45
    // > 30. The run has more steps, so the edit that follows interrupts it midway.
    lesson.Next();
    lesson.Next();
    // The new key is 4, but the step on display was made for 45. The checks below demand that the
    // sentence keep the old key while the hint speaks of the new start.
    lesson.EditKey("4");
    e = Explain(lesson);
    EXPECT_EQ(e.hint, "Ключ изменён: операция начнётся заново с «Далее»");
    EXPECT_EQ(e.sentence, "Добавляем 45: 45 > 30, значит, место ключа 45 — в правом поддереве "
                          "узла 30; переходим в него");
    // The steps already taken can still be looked through after the edit: Back shows the first
    // step of the run for 45, not the start of a run for 4.
    lesson.Back();
    EXPECT_EQ(Explain(lesson).sentence, "Добавляем 45: 45 < 50, значит, место ключа 45 — в левом "
                                        "поддереве узла 50; переходим в него");
}

// A run that records no step shows its result at once.
TEST(Explanation, RunWithoutStepsShowsItsResult)
{
    // The tree stays empty throughout, so neither operation has a node to record a step for. The
    // first Next must then bring the result at once, instead of leaving the user on a start step
    // that says nothing of the outcome.
    Lesson lesson;
    lesson.CreateEmptyTree();
    lesson.ChooseAction(Operation::Delete);
    lesson.EditKey("5");
    lesson.Next();
    EXPECT_EQ(Explain(lesson).result, "Удаляемый элемент в дереве не содержится");
    // Both numbers are 0: the start step is not counted as a step, and the run added none to it.
    EXPECT_EQ(Explain(lesson).progress, "Шаг 0 из 0");

    // A different kind of operation on the same empty tree: the result must be replaced by the
    // walk's own and not stay that of the deletion.
    lesson.ChooseAction(Operation::InOrderWalk);
    lesson.Next();
    EXPECT_EQ(Explain(lesson).result, "Дерево пусто: обходить нечего");
}

// The level-order walk's queue after each visit, forward and back; no other step has one.
TEST(Explanation, LevelOrderWalkShowsItsQueueAtEveryStep)
{
    Lesson lesson;
    // The tree is loaded into a fresh lesson without creating an empty one first, so this test
    // also relies on LoadTreeFile being enough on its own.
    lesson.LoadTreeFile([] { return T; });
    lesson.ChooseAction(Operation::LevelOrderWalk);
    // The title of the action is there before the walk starts, unlike the queue, which needs a
    // step.
    EXPECT_EQ(Explain(lesson).operation, "Обход в ширину");
    // The queue after each visit, with the visited node already gone and its children added at the
    // end. Visiting 50 leaves 30 70; visiting 30 takes it off the front and adds 20 and 40, giving
    // 70 20 40; visiting 70 gives 20 40 60 80. The four leaves add nothing, so the queue then
    // shrinks by one per visit until it is empty.
    const std::vector<std::string> queues = {
        "Очередь: 30 70", "Очередь: 70 20 40", "Очередь: 20 40 60 80", "Очередь: 40 60 80",
        "Очередь: 60 80", "Очередь: 80",       "Очередь пуста"};
    for (const std::string &queue : queues) {
        lesson.Next();
        EXPECT_EQ(Explain(lesson).queue, queue);
    }
    // After the last visit the lesson stands on queues[6], so the loop compares queues[5] down to
    // queues[0]. Going back must restore each earlier queue, including nodes that have left it
    // since.
    for (std::size_t i = queues.size() - 1; i > 0; --i) {
        lesson.Back();
        EXPECT_EQ(Explain(lesson).queue, queues[i - 1]);
    }
    lesson.Back();
    // Before the first visit there is no queue to show, and the text is empty. That differs from
    // "Очередь пуста" after the last visit, where the queue exists but has run out.
    EXPECT_EQ(Explain(lesson).queue, "") << "the tree before the walk";

    lesson.ChooseAction(Operation::PreOrderWalk);
    lesson.Next();
    EXPECT_EQ(Explain(lesson).queue, "");
}

// The pseudocode reads as it runs: of two conditions in a row at one depth, the second is
// written «иначе если», so that a branch never seems to run after one above it has.
TEST(Explanation, PseudocodeChainsItsConditionsWithElse)
{
    // Takes each operation with both replacement rules, because the rule is an argument of Row and
    // may choose another pseudocode. An operation that ignores it is simply checked twice.
    for (const Operation operation : Operations())
        for (const Replacement by : {Replacement::Predecessor, Replacement::Successor}) {
            const std::vector<CodeLine> &code = Row(operation, by).pseudocode;
            for (std::size_t i = 1; i + 1 < code.size(); ++i) {
                const std::string_view above = code[i].text;
                const std::string_view line = code[i + 1].text;
                // The number of leading spaces is the nesting depth. A line needs something
                // besides spaces: otherwise find_first_not_of returns npos and the substr below
                // throws.
                const std::size_t depth = above.find_first_not_of(' ');
                const std::string_view aboveSays = above.substr(depth);
                // A line that begins with «иначе если» counts as a condition too, so in a chain of
                // three the third is checked against the second. The space after the word keeps
                // longer words with the same beginning from matching.
                const bool condition =
                    aboveSays.starts_with("если ") || aboveSays.starts_with("иначе если ");
                // A deeper line is the body of the condition above and a shallower one has left
                // its block; at equal depth alone would a second «если» read as a separate test,
                // made even after the branch above it has run.
                if (condition && line.find_first_not_of(' ') == depth) {
                    // EXPECT and not ASSERT, so one run of the test reports every such pair, each
                    // with its operation and both lines.
                    EXPECT_FALSE(line.substr(depth).starts_with("если "))
                        << Row(operation).name << ": «" << line << "» after «" << above << "»";
                }
            }
        }
}

} // namespace
