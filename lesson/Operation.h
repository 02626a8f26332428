#pragma once

#include "SearchTree.h"
#include "StepMeaning.h"
#include "TextMarks.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The operations a lesson steps through, one for each line of the table, in its order.
// Everything a front end, the explanations and practice need to know of one is its row
// (OperationRow); adding an operation is adding its row and its line in the table.
enum class Operation : std::uint8_t
{
#define OPERATION(name) name,
#include "operations/OperationTable.h"
#undef OPERATION
};

// A set of kinds of step, with room for as many kinds as there are: a bit for each kind up to
// the greatest in the set.
class StepEvents
{
public:
    StepEvents() = default;
    StepEvents(std::initializer_list<StepEvent> events);
    bool Has(StepEvent event) const;
    bool Empty() const { return words.empty(); }

private:
    std::vector<std::uint64_t> words;
};

// One line of an operation's pseudocode, and the kinds of step that carry it out.
struct CodeLine
{
    const char *text; // marked for translation, context "Explanation"
    StepEvents carriedOutBy;
};

// What a step of a kind says. The keys of its StepMeaning stand in: %1 for the operation's key,
// %2 for the node's, %3 for the second key (`other`), %4 for the child that took a place,
// %5 for the node whose link changed; %6 for the number the step worked out (`value`).
struct StepSentence
{
    StepEvent event;
    const char *pattern; // marked for translation, context "Explanation"
};

// What a run achieved, once its last step is shown, when the tree left no message of its own:
// %1 stands for the operation's key, %2 for the keys compared in the run, %3 for the key of
// the node the last step is about, %4 for the number the last step worked out (its `value`,
// such as the tree's height).
struct ResultTexts
{
    const char *done;                // the operation did its job
    const char *emptyTree = nullptr; // the tree was empty, when that says more than `done`
};

// What a wrong answer in practice gets wrong, as Practice tells it from the tree shown, the
// way the run takes to the answer and the keys. In a reason's pattern %4 stands for the key the
// student gave (of a node, or of the node above an empty place) and %5 for the node that
// decides: where the way turns from the place given, or that place's parent.
enum class Mistake : std::uint8_t
{
    Any,        // any wrong answer the reasons before it did not tell
    Deeper,     // a node below the answer, which the way reaches one level at a time
    Again,      // the node shown, or one the way passed above it (the node deleted, too)
    OffLeft,    // a node in the right subtree of %5, where the way goes left
    OffRight,   // a node in the left subtree of %5, where the way goes right
    OffAtKey,   // a node in the subtree of %5, the operation's key's own node, that the way leaves
    EmptySide,  // the empty place on the other side of the node shown
    NotBeyond,  // a key on the wrong side of the operation's key: not greater for a successor,
                // not smaller for a predecessor, the other subtree's for a replacement
    Farther,    // a key beyond the answer, which lies between it and the operation's key
    OtherRule,  // the node the other replacement rule of delete would take
    Outside,    // a node outside the subtrees of the node deleted
    DepthFirst, // a level-order walk's node deeper than the answer: a depth-first walk's order
    Queued,     // a level-order walk's node behind the answer in the queue
    LeftUnwalked,    // a node whose left subtree is not walked yet
    SubtreeUnwalked, // a node with a subtree not walked yet
    ParentUnvisited, // a node whose parent (%5) is not visited yet
};

// Why a place other than the answer is wrong in practice, for the question asked while a step
// of a kind in `shown` is shown, when the student's answer makes this mistake and the step that
// answers it is of a kind in `answer` (of any kind when `answer` names none). In the pattern
// (context "Practice") %1 stands for the operation's key, %2 for the node shown, %3 for the
// node that is the answer, %4 and %5 as Mistake says.
struct PracticeReason
{
    StepEvents shown;
    Mistake mistake;
    const char *pattern;
    StepEvents answer = {};
};

struct OperationRow
{
    const char *name;    // its name in a lesson link: never changed once given
    const char *caption; // its name in the action choice and the menu, context "TForm1"
    // The lesson's name in a file name the program suggests, one word or words joined by "-",
    // context "LessonNames"; an operation that takes a key has the key added after it.
    const char *fileName;
    int choiceItem; // its item in the action choice, -1 when it has none
    int menuGroup;  // the menu «Действие» puts a separator between groups
    bool takesKey;  // the key field's number is the operation's key
    bool changesTree;
    bool writesWalkLine; // each node it visits is added to the walk's line
    // The caption of the walk's line while the operation is chosen, context "TForm1"; nullptr
    // for an operation that writes no line.
    const char *walkCaption;
    bool comparesKeys;   // the explanations count the comparisons of its key with nodes' keys
    bool showsIntervals; // the explanations and the picture give the interval of each place
    bool showsQueue;     // the explanations give the level-order walk's queue
    // Runs the operation on the live tree, which records its steps.
    void (*run)(SearchTree &tree, std::int32_t key);
    std::vector<CodeLine> pseudocode; // line 0 is the heading
    // One for each kind of step the operation records, and for EmptyTree: a run that found
    // the tree empty and recorded no step ends with that sentence and its line.
    std::vector<StepSentence> sentences;
    ResultTexts result;
    const char *hint; // what to do before the run starts, context "Explanation"
    // The operation as a task of a series, in words (context "Practice"), %1 for its key:
    // «найдите ключ %1».
    const char *task;
    // Practice asks where each step goes only where one of these, for any mistake, says why a
    // wrong answer is wrong; a wrong answer gets the first that fits the mistake it makes, or
    // else the first for any. A walk's node visited already has a reason of its own.
    std::vector<PracticeReason> practiceReasons;
};

// Every operation, in the order of the menu.
std::span<const Operation> Operations();

// The operation of this name (OperationRow::name), none when no operation has it.
std::optional<Operation> OperationNamed(std::string_view name);

const OperationRow &Row(Operation operation);
// The row of the operation as it runs with the replacement chosen for a deleted node with two
// children: only Delete's depends on it.
const OperationRow &Row(Operation operation, Replacement deleteBy);

// The operation of the item of the action choice.
Operation OperationOfChoiceItem(int item);

// The index of the pseudocode's line that a step of this kind carries out, -1 for none.
int LineCarryingOut(const OperationRow &row, StepEvent event);

// The pattern of the sentence for a step of this kind, nullptr when the row has none.
const char *SentenceFor(const OperationRow &row, StepEvent event);

// The reason the row gives for a wrong answer making this mistake after a step of kind `shown`
// whose answer is a step of kind `answer`, nullptr when it gives none.
const char *PracticeReasonFor(const OperationRow &row, StepEvent shown, StepEvent answer,
                              Mistake mistake = Mistake::Any);

// The rows, each in a file of its own (operations/Name.cpp), and Delete's by the successor.
#define OPERATION(name) const OperationRow &name##Row();
#include "operations/OperationTable.h"
#undef OPERATION
const OperationRow &DeleteBySuccessorRow();
