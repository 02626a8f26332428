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

// The operations a lesson steps through. Everything a front end or the explanations need to
// know of one is its row (OperationRow); adding an operation is adding its row.
enum class Operation : std::uint8_t
{
    Insert,
    Delete,
    Find,
    InOrderWalk,
    PreOrderWalk,
    PostOrderWalk,
    LevelOrderWalk,
    Minimum,
    Maximum,
    Successor,
    Predecessor,
};

// The kinds of step a line of pseudocode carries out, as a set.
class StepEvents
{
public:
    constexpr StepEvents(std::initializer_list<StepEvent> events)
    {
        for (const StepEvent event : events)
            bits |= bit(event);
    }
    constexpr bool Has(StepEvent event) const { return (bits & bit(event)) != 0; }

private:
    static_assert(static_cast<unsigned>(StepEvent::NoAncestor) < 64, "every kind has a bit");
    static constexpr std::uint64_t bit(StepEvent event)
    {
        return std::uint64_t(1) << static_cast<unsigned>(event);
    }
    std::uint64_t bits = 0;
};

// One line of an operation's pseudocode, and the kinds of step that carry it out.
struct CodeLine
{
    const char *text; // marked for translation, context "Explanation"
    StepEvents carriedOutBy;
};

// What a step of a kind says. The keys of its StepMeaning stand in: %1 for the operation's key,
// %2 for the node's, %3 for the second key (`other`), %4 for the child that took a place,
// %5 for the node whose link changed; %6 for the interval of the place the step is about.
struct StepSentence
{
    StepEvent event;
    const char *pattern; // marked for translation, context "Explanation"
};

// What a run achieved, once its last step is shown, when the tree left no message of its own:
// %1 stands for the operation's key, %2 for the keys compared in the run, %3 for the key of
// the node the last step is about.
struct ResultTexts
{
    const char *done;                // the operation did its job
    const char *emptyTree = nullptr; // the tree was empty, when that says more than `done`
};

struct OperationRow
{
    Operation operation;
    const char *name;    // its name in a lesson link: never changed once given
    const char *caption; // its name in the action choice and the menu, context "TForm1"
    // The lesson's name in a file name the program suggests, one word or words joined by "-",
    // context "LessonNames"; an operation that takes a key has the key added after it.
    const char *fileName;
    int choiceItem; // its item in the action choice, -1 when it has none
    int menuGroup;  // the menu «Действие» puts a separator between groups
    // Its shortcut, in QKeySequence's portable text: "Ctrl+Alt+" and one key of the row of
    // digits, the same for both front ends.
    const char *shortcut;
    bool takesKey; // the key field's number is the operation's key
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
    // For a walk: why a node other than the one visited next is a wrong answer in practice,
    // context "Practice"; %1 stands for the node visited next.
    const char *practiceReason = nullptr;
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

// The rows, each in a file of its own.
const OperationRow &InsertRow();
const OperationRow &DeleteRow();
const OperationRow &DeleteBySuccessorRow();
const OperationRow &FindRow();
const OperationRow &InOrderWalkRow();
const OperationRow &PreOrderWalkRow();
const OperationRow &PostOrderWalkRow();
const OperationRow &LevelOrderWalkRow();
const OperationRow &MinimumRow();
const OperationRow &MaximumRow();
const OperationRow &SuccessorRow();
const OperationRow &PredecessorRow();
