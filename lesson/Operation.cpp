#include "Operation.h"

#include <array>
#include <stdexcept>

std::span<const Operation> Operations()
{
    static constexpr std::array all{
        Operation::Insert,         Operation::Delete,       Operation::Find,
        Operation::InOrderWalk,    Operation::PreOrderWalk, Operation::PostOrderWalk,
        Operation::LevelOrderWalk, Operation::Minimum,      Operation::Maximum,
        Operation::Successor,      Operation::Predecessor};
    return all;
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
    switch (operation) {
    case Operation::Insert:
        return InsertRow();
    case Operation::Delete:
        return DeleteRow();
    case Operation::Find:
        return FindRow();
    case Operation::InOrderWalk:
        return InOrderWalkRow();
    case Operation::PreOrderWalk:
        return PreOrderWalkRow();
    case Operation::PostOrderWalk:
        return PostOrderWalkRow();
    case Operation::LevelOrderWalk:
        return LevelOrderWalkRow();
    case Operation::Minimum:
        return MinimumRow();
    case Operation::Maximum:
        return MaximumRow();
    case Operation::Successor:
        return SuccessorRow();
    case Operation::Predecessor:
        return PredecessorRow();
    }
    throw std::invalid_argument("no such operation");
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
