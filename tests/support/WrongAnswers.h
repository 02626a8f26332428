/*
 * Holds a table of wrong answers given in practice and replays any row of it to get the
 * explanation the lesson gives. A row names a tree, an operation, the right answers that lead up
 * to a question, and the wrong answer to that question. VerdictOn sets up a lesson from the row,
 * gives those answers in turn through PlaceNamed, then gives the wrong one and returns the
 * verdict. The two texts in the row are what that verdict should read in each language, so a test
 * picks the one that fits the translation in force.
 */
#pragma once

#include "Explanation.h"
#include "Lesson.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// Practice's wrong answers of each kind, per operation, with the reason each gets in Russian
// and in English: the lesson's tests read the one, the English window's the other.
struct WrongAnswer
{
    // Also the text that PrintTo writes for the row.
    const char *name;
    // The keys in the order they go into the tree, which decides its shape: with 35 put before 40,
    // the node 35 would no longer hang below 40.
    std::vector<std::int32_t> tree;
    Operation operation;
    // Set in the lesson for every row, though the replacement is spoken of only in the texts of
    // the Delete rows.
    Replacement deleteBy;
    // Empty for an operation that takes no key, such as Minimum or a walk; VerdictOn then leaves
    // the key alone. It must not be null, as its first character is read.
    const char *key;
    // Separated by spaces, and empty when the wrong answer goes to the very first question. One
    // name too few or too many would put the wrong answer to a different question, and the texts
    // would no longer fit.
    const char *rightBefore; // the right answers that reach the question, in turn
    const char *given;       // "40" the node 40, "L40" and "R40" the empty places below 40
    // Both texts name keys of the tree and the right answer, so a change to the tree, the key or
    // the rule calls for a change in both.
    const char *russian;
    const char *english;
};

// GoogleTest finds this overload by the type of its argument and prints the row's name for a
// parameter, where it would otherwise dump the bytes of the struct.
inline void PrintTo(const WrongAnswer &row, std::ostream *out)
{
    *out << row.name;
}

// Turns a name from a row into the place the lesson is answered with: "40" gives the node 40,
// "L40" the empty place left of 40, "R40" the one right of it, and "root" the empty place that has
// no parent key. Text that is none of these makes std::stoi throw, which fails the test that uses
// the row.
inline AnswerPlace PlaceNamed(const std::string &name)
{
    // The word has to be recognised before the last line, where std::stoi would throw on it. Its
    // lower-case r does not clash with the R of a right-hand place.
    if (name == "root")
        return EmptyPlace(NoKey, false);
    // The letter is cut off before the number is read, so "L35" becomes the key 35 and true for
    // the left side.
    if (name[0] == 'L' || name[0] == 'R')
        return EmptyPlace(std::stoi(name.substr(1)), name[0] == 'L');
    return NodePlace(std::stoi(name));
}

// The verdict on the wrong answer of the row, in the language the texts are translated to.
inline std::string VerdictOn(const WrongAnswer &row, std::string *question = nullptr)
{
    // The lesson is local to the call, so each row starts from its own tree with no answers given.
    Lesson lesson;
    lesson.CreateFromKeys(row.tree);
    lesson.DeleteBy(row.deleteBy);
    lesson.Practise(true);
    lesson.ChooseAction(row.operation);
    // Tests the first character, so an empty key skips the edit.
    if (*row.key)
        lesson.EditKey(row.key);
    // One call leads to the first question. After it the answers alone move the lesson on: no
    // further Next comes between them.
    lesson.Next();
    std::istringstream answers(row.rightBefore);
    // Reading by >> splits at spaces and gives nothing for an empty string. For "50 30 40" the
    // loop answers three questions, and the row's wrong answer then goes to the fourth.
    for (std::string answer; answers >> answer;)
        lesson.Answer(PlaceNamed(answer));
    // Read before the wrong answer is given, so that the caller gets the question which that
    // answer is meant for.
    if (question)
        *question = Explain(lesson).question;
    lesson.Answer(PlaceNamed(row.given));
    // Explained afresh, because the explanation taken for the question dates from before the wrong
    // answer.
    return Explain(lesson).verdict;
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference or point into it.
inline const std::vector<WrongAnswer> &WrongAnswers()
{
    using enum Operation;
    // Operation has a Predecessor and a Successor of its own, and the using line above makes those
    // the plain names here. The rule for deleting therefore needs this separate name, or
    // Replacement:: written out.
    constexpr Replacement ByPredecessor = Replacement::Predecessor;
    // 38 hangs right of 35, under 40; 50 has the predecessor 40 and the successor 60.
    const std::vector<std::int32_t> deep = {50, 30, 20, 40, 35, 38, 70, 60};
    // Three full levels: 50, then 30 and 70, then 20, 40, 60 and 80. The level-order rows rely on
    // it: after 50 and 30 the next node is 70, so 20 is wrong there, and after 70 it is 20, so 40
    // is wrong.
    const std::vector<std::int32_t> full = {50, 30, 70, 20, 40, 60, 80};
    static const std::vector<WrongAnswer> rows = {
        {"FindDeeperOnTheWay", deep, Find, ByPredecessor, "38", "50 30 40", "38",
         "Нет: поиск спускается на один уровень за шаг: за узлом 40 он рассматривает его потомка "
         "35, а узел 38 лежит глубже",
         "No: the search goes down one level at a time: after node 40 it looks at its child 35, "
         "and node 38 lies deeper"},
        {"FindOnTheWrongSideHigherUp", deep, Find, ByPredecessor, "38", "50 30 40", "70",
         "Нет: 38 < 50, поэтому поиск идёт в левое поддерево узла 50, а узел 70\u00a0— в правом",
         "No: 38 < 50, so the search goes into the left subtree of node 50, and node 70 is in "
         "the right one"},
        {"FindOnTheWrongSide", deep, Find, ByPredecessor, "38", "50 30", "20",
         "Нет: 38 > 30, поэтому поиск идёт в правое поддерево узла 30, а узел 20\u00a0— в левом",
         "No: 38 > 30, so the search goes into the right subtree of node 30, and node 20 is in "
         "the left one"},
        {"FindTheParentAgain", deep, Find, ByPredecessor, "38", "50 30 40", "40",
         "Нет: узел 40 поиск уже прошёл; он не возвращается, а спускается от узла 40 к его "
         "потомку",
         "No: the search has passed node 40 already; it does not go back but down from node 40 "
         "to a child"},
        {"FindTheEmptyPlaceOnTheWrongSide", full, Find, ByPredecessor, "45", "50 30 40", "L40",
         "Нет: 45 > 40, а правое поддерево узла 40 пусто: поиск кончается на этом месте",
         "No: 45 > 40, and the right subtree of node 40 is empty: the search ends in that place"},
        {"InsertTheEmptyPlaceOnTheWrongSide", deep, Insert, ByPredecessor, "36", "50 30 40 35",
         "L35", "Нет: 36 > 35, поэтому поиск идёт в правое поддерево узла 35, а не в левое",
         "No: 36 > 35, so the search goes into the right subtree of node 35, not the left one"},
        {"DeleteOnTheWrongSide", deep, Delete, ByPredecessor, "35", "50 30", "20",
         "Нет: 35 > 30, поэтому поиск идёт в правое поддерево узла 30, а узел 20\u00a0— в левом",
         "No: 35 > 30, so the search goes into the right subtree of node 30, and node 20 is in "
         "the left one"},
        {"DeleteByTheOtherRule", deep, Delete, ByPredecessor, "50", "50", "60",
         "Нет: 60\u00a0— преемник 50, он занял бы место узла при замене на преемника (её можно "
         "выбрать в меню «Действие»). Здесь действует замена на предшественника\u00a0— наибольший "
         "ключ левого поддерева, 40",
         "No: 60 is the successor of 50; it would take the node's place under the replacement "
         "by the successor (which the menu “Action” offers). The replacement here is by the "
         "predecessor: the largest key of the left subtree, 40"},
        {"DeleteBySuccessorByTheOtherRule", deep, Delete, Replacement::Successor, "50", "50", "40",
         "Нет: 40\u00a0— предшественник 50, он занял бы место узла при замене на предшественника "
         "(её можно выбрать в меню «Действие»). Здесь действует замена на преемника\u00a0— "
         "наименьший ключ правого поддерева, 60",
         "No: 40 is the predecessor of 50; it would take the node's place under the replacement "
         "by the predecessor (which the menu “Action” offers). The replacement here is by the "
         "successor: the smallest key of the right subtree, 60"},
        {"DeleteNotTheLargest", deep, Delete, ByPredecessor, "50", "50", "38",
         "Нет: в левом поддереве есть ключ больше 38\u00a0— 40, а при замене на предшественника "
         "место узла займёт наибольший из них",
         "No: the left subtree holds a key greater than 38, 40, and the replacement by the "
         "predecessor takes the largest of them"},
        {"DeleteFromTheOtherSubtree", deep, Delete, ByPredecessor, "50", "50", "70",
         "Нет: 70 > 50, а при замене на предшественника место узла займёт ключ меньше 50\u00a0— "
         "наибольший ключ левого поддерева, 40",
         "No: 70 > 50, and the replacement by the predecessor puts a key smaller than 50 in the "
         "node's place: the largest key of the left subtree, 40"},
        {"DeleteTheDeletedNode", deep, Delete, ByPredecessor, "50", "50", "50",
         "Нет: узел 50 сам удаляется, а его место займёт наибольший ключ левого поддерева, 40",
         "No: node 50 is the one being deleted; its place goes to the largest key of the left "
         "subtree, 40"},
        {"SuccessorSmallerThanTheKey", deep, Successor, ByPredecessor, "38", "50 30 40 35 38", "30",
         "Нет: преемник 38\u00a0— наименьший ключ больше 38, а 30 не больше 38",
         "No: the successor of 38 is the smallest key greater than 38, and 30 is not greater "
         "than 38"},
        {"SuccessorFartherThanTheAnswer", deep, Successor, ByPredecessor, "38", "50 30 40 35 38",
         "50",
         "Нет: 50 > 38, но ключ 40 ближе: 38 < 40 < 50, а преемник\u00a0— наименьший ключ больше "
         "38",
         "No: 50 > 38, but key 40 is nearer: 38 < 40 < 50, and the successor is the smallest key "
         "greater than 38"},
        {"SuccessorOfAMissingKeyFarther", deep, Successor, ByPredecessor, "39", "50 30 40 35 38",
         "70",
         "Нет: 70 > 39, но ключ 40 ближе: 39 < 40 < 70, а преемник\u00a0— наименьший ключ больше "
         "39",
         "No: 70 > 39, but key 40 is nearer: 39 < 40 < 70, and the successor is the smallest key "
         "greater than 39"},
        {"SuccessorDeeperInTheRightSubtree", deep, Successor, ByPredecessor, "30", "50 30", "35",
         "Нет: спуск идёт на один уровень за шаг: за узлом 30\u00a0— его потомок 40, а узел 35 "
         "лежит глубже",
         "No: the descent goes one level at a time: after node 30 comes its child 40, and node "
         "35 lies deeper"},
        {"SuccessorOutsideTheRightSubtree", deep, Successor, ByPredecessor, "30", "50 30", "20",
         "Нет: преемник 30\u00a0— в правом поддереве узла 30, а узел 20 не в нём",
         "No: the successor of 30 is in the right subtree of node 30, and node 20 is not"},
        {"PredecessorLargerThanTheKey", deep, Predecessor, ByPredecessor, "60", "50 70 60", "70",
         "Нет: предшественник 60\u00a0— наибольший ключ меньше 60, а 70 не меньше 60",
         "No: the predecessor of 60 is the largest key smaller than 60, and 70 is not smaller "
         "than 60"},
        {"MinimumDeeper", full, Minimum, ByPredecessor, "", "50", "20",
         "Нет: спуск идёт на один уровень за шаг: за узлом 50\u00a0— его потомок 30, а узел 20 "
         "лежит глубже",
         "No: the descent goes one level at a time: after node 50 comes its child 30, and node "
         "20 lies deeper"},
        {"MinimumOnTheRight", full, Minimum, ByPredecessor, "", "50", "70",
         "Нет: узел 70\u00a0— в правом поддереве узла 50, его ключ больше 50, а меньшие "
         "ключи\u00a0— "
         "в левом",
         "No: node 70 is in the right subtree of node 50, its key is greater than 50, and the "
         "smaller keys are in the left one"},
        {"LevelOrderDepthFirst", full, LevelOrderWalk, ByPredecessor, "", "50 30", "20",
         "Нет: так шёл бы обход в глубину, а обход в ширину посещает уровень целиком, прежде чем "
         "спуститься: узел 20 лежит ниже узла 70",
         "No: that is the order of a depth-first walk; a level-order walk visits a whole level "
         "before it goes down: node 20 lies below node 70"},
        {"LevelOrderLaterInTheQueue", full, LevelOrderWalk, ByPredecessor, "", "50 30 70", "40",
         "Нет: узел 40 встал в очередь позже узла 20, а очередь отдаёт узлы в том порядке, в "
         "каком они встали",
         "No: node 40 joined the queue after node 20, and the queue gives out nodes in the order "
         "they joined"},
        {"InOrderTheRootFirst", full, InOrderWalk, ByPredecessor, "", "", "50",
         "Нет: левое поддерево узла 50 ещё не обойдено, а инфиксный обход посещает узел только "
         "после всего его левого поддерева",
         "No: the left subtree of node 50 is not walked yet, and an in-order walk visits a node "
         "only after all of its left subtree"},
        {"InOrderVisitedAlready", full, InOrderWalk, ByPredecessor, "", "20", "20",
         "Нет: узел 20 уже посещён", "No: node 20 is visited already"},
        {"PreOrderBeforeTheParent", full, PreOrderWalk, ByPredecessor, "", "50", "20",
         "Нет: прямой обход приходит к узлу 20 только от его родителя, а тот ещё не посещён",
         "No: a pre-order walk comes to node 20 only from its parent, which is not visited yet"},
        {"PostOrderBeforeItsSubtrees", full, PostOrderWalk, ByPredecessor, "", "", "30",
         "Нет: у узла 30 обойдены ещё не все поддеревья, а обратный обход посещает узел только "
         "после обоих",
         "No: not all subtrees of node 30 are walked yet, and a post-order walk visits a node "
         "only after both"},
    };
    return rows;
}
