/*
 * Answers lookups over the operations' rows: by enum value, by link name, by item of the action
 * choice and, within a row, by kind of step. The enum, All and Rows are expanded from the same
 * table, so an operation's value is also its index in Rows. Each search runs in order and returns
 * the first match, so where several entries fit, their order decides.
 */
#include "Operation.h"

#include <iterator>
#include <stdexcept>

namespace {

constexpr Operation All[] = {
#define OPERATION(name) Operation::name,
#include "operations/OperationTable.h"
#undef OPERATION
};

using RowOf = const OperationRow &(*)();
// A row holds vectors, so this constant table keeps the functions that return the rows.
constexpr RowOf Rows[] = {
#define OPERATION(name) &name##Row,
#include "operations/OperationTable.h"
#undef OPERATION
};

constexpr std::size_t bitsInWord = 64;

std::size_t indexOf(StepEvent event)
{
    return static_cast<std::size_t>(event);
}

} // namespace

StepEvents::StepEvents(std::initializer_list<StepEvent> events)
{
    for (const StepEvent event : events) {
        const std::size_t i = indexOf(event);
        // Grows just far enough for this event, with new words zero: event 70 needs word 1 and
        // sets bit 6 there.
        if (words.size() <= i / bitsInWord)
            words.resize(i / bitsInWord + 1);
        words[i / bitsInWord] |= std::uint64_t(1) << (i % bitsInWord);
    }
}

bool StepEvents::Has(StepEvent event) const
{
    const std::size_t i = indexOf(event);
    // The size test must come first: an event past the last stored word is simply not in the set.
    return i / bitsInWord < words.size() && (words[i / bitsInWord] >> (i % bitsInWord) & 1) != 0;
}

std::span<const Operation> Operations()
{
    return All;
}

std::optional<Operation> OperationNamed(std::string_view name)
{
    for (const Operation operation : Operations())
        if (Row(operation).name == name)
            return operation;
    return std::nullopt;
}

const OperationRow &Row(Operation operation)
{
    const std::size_t i = static_cast<std::size_t>(operation);
    // Stops a value cast from outside the enum before it indexes past the table.
    if (i >= std::size(Rows))
        throw std::invalid_argument("no such operation");
    return Rows[i]();
}

const OperationRow &Row(Operation operation, Replacement deleteBy)
{
    if (operation == Operation::Delete && deleteBy == Replacement::Successor)
        return DeleteBySuccessorRow();
    return Row(operation);
}

Operation OperationOfChoiceItem(int item)
{
    for (const Operation operation : Operations())
        if (Row(operation).choiceItem == item)
            return operation;
    throw std::invalid_argument("no such item of the action choice");
}

int LineCarryingOut(const OperationRow &row, StepEvent event)
{
    for (std::size_t i = 0; i < row.pseudocode.size(); ++i)
        if (row.pseudocode[i].carriedOutBy.Has(event))
            return int(i);
    return -1;
}

const char *SentenceFor(const OperationRow &row, StepEvent event)
{
    for (const StepSentence &sentence : row.sentences)
        if (sentence.event == event)
            return sentence.pattern;
    return nullptr;
}

const char *PracticeReasonFor(const OperationRow &row, StepEvent shown, StepEvent answer,
                              Mistake mistake)
{
    // An empty `answer` fits every answer, but an empty `shown` fits none. Mistake::Any is
    // compared like the other values, so it finds only reasons listed under Any.
    for (const PracticeReason &reason : row.practiceReasons)
        if (reason.mistake == mistake && reason.shown.Has(shown) &&
            (reason.answer.Empty() || reason.answer.Has(answer)))
            return reason.pattern;
    return nullptr;
}
