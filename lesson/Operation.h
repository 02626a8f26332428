#pragma once

#include "StepMeaning.h"
#include "TextMarks.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class SearchTree;

// The operations a lesson steps through. Everything a front end or the explanations need to
// know of one is its row (OperationRow); adding an operation is adding its row.
enum class Operation : std::uint8_t
{
    Insert,
    Delete,
    Find,
    InOrderWalk,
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
// %1 stands for the operation's key, %2 for the keys compared in the run.
struct ResultTexts
{
    const char *done;                // the operation did its job
    const char *emptyTree = nullptr; // the tree was empty, when that says more than `done`
};

struct OperationRow
{
    Operation operation;
    const char *name;    // its name in a lesson link: never changed once given
    const char *caption; // its name in the action choice, context "TForm1"
    int choiceItem;      // its item in the action choice, -1 when it has none
    bool takesKey;       // the key field's number is the operation's key
    bool changesTree;
    bool writesWalkLine; // each node it visits is added to the walk's line
    bool comparesKeys;   // the explanations count the comparisons of its key with nodes' keys
    bool showsIntervals; // the explanations and the picture give the interval of each place
    // Runs the operation on the live tree, which records its steps.
    void (*run)(SearchTree &tree, std::int32_t key);
    std::vector<CodeLine> pseudocode; // line 0 is the heading
    // One for each kind of step the operation records, and for EmptyTree: a run that found
    // the tree empty and recorded no step ends with that sentence and its line.
    std::vector<StepSentence> sentences;
    ResultTexts result;
    const char *hint; // what to do before the run starts, context "Explanation"
};

// Every operation, in the order of the menu.
std::span<const Operation> Operations();

// The operation of this name (OperationRow::name), none when no operation has it.
std::optional<Operation> OperationNamed(std::string_view name);

const OperationRow &Row(Operation operation);

// The operation of the item of the action choice.
Operation OperationOfChoiceItem(int item);

// The index of the pseudocode's line that a step of this kind carries out, -1 for none.
int LineCarryingOut(const OperationRow &row, StepEvent event);

// The pattern of the sentence for a step of this kind, nullptr when the row has none.
const char *SentenceFor(const OperationRow &row, StepEvent event);

// The rows, each in a file of its own.
const OperationRow &InsertRow();
const OperationRow &DeleteRow();
const OperationRow &FindRow();
const OperationRow &InOrderWalkRow();
